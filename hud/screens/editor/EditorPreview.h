#pragma once
// The editor's list windows with a picture of the chosen entry (the objects, the inventions): its
// name, the record's preview view when it has one, else (and without a record) "(no image)" in
// its place.

#include "hud/screens/common/HudDragWindow.h"

class GUISimpleMiniView;
class GUIText;
struct EditorStateRecord;

class EditorPreviewWindow : public HudDragWindow {
public:
    GUIText* GetPreviewName() const { return m_PreviewName; }
    GUIText* GetNoImageText() const { return m_NoImage; }
    GUISimpleMiniView* GetPreviewView() const { return m_PreviewView; }

protected:
    // The picture, or the "(no image)" text, of the record's preview.
    void ShowPreviewPicture(const EditorStateRecord* record);

    GUIText* m_PreviewName = nullptr;
    GUISimpleMiniView* m_PreviewView = nullptr;
    GUIText* m_NoImage = nullptr;
};
