#pragma once
// The picture the editor's list windows show of the chosen entry (an object, an invention): the
// record's preview view when it has one, else (and without a record) "(no image)" in its place.

class GUISimpleMiniView;
class GUIText;
struct EditorStateRecord;

void editor_show_preview(const EditorStateRecord* record, GUIText* noImage, GUISimpleMiniView* view);
