#pragma once
// What the editor's stage windows (the invention list, the objective) share: the editor record
// they show, which is the editor controller's (the session's last answer, kept there) or, before
// it has one, the session's own; an answer handed to the controller at once; and the window's
// place when it opens. Main thread only.

struct DragLayoutParts;
struct EditorStateRecord;

const EditorStateRecord* editor_window_record();
// Nothing for a null answer or without the controller.
void editor_window_store(const EditorStateRecord* record);
// The frame's root centred across, `aboveCentre` units above the screen's middle.
void editor_window_place(const DragLayoutParts& frame, float aboveCentre);
