#pragma once
// Scroll arrows that stand beside a list instead of on it: the list is shorter by a gutter at
// each end it scrolls towards and the arrows sit there, in the list's parent (outside the frame
// round the list, where it has one), so no row passes under one (an arrow inside a list lay over
// the ends of the rows it pointed along). Each arrow points away from the list, towards the
// content it hides, fades in while the list hides content on its side, as the lists' own arrows
// do, and while shown a press on it scrolls the list a step that way.

class DataTexture;
class GUIMultiView;
class GUIObject;
class GUIView;

class ListArrows {
public:
    // Two arrows `size` thick and `length` long in `parent`, `reach` to either side (left and
    // right when `horizontal`, else above and below) of the parent's point (x, y) from its
    // centre, where the list is centred; clear until the list scrolls. An arrow shows while any
    // of the content lies hidden on its side (with a margin, it stayed hidden over a list a
    // little longer than its view, whose end then could not be reached by the arrows). Ids
    // "<prefix>Left" and "<prefix>Right", or "<prefix>Up" and "<prefix>Down".
    void Make(int layer, GUIObject* parent, bool horizontal, float size, float length, float x, float y, float reach,
              DataTexture* texture, int region, const float colour[4], const char* idPrefix);
    // Shown while the list's content lies hidden on the arrow's side; pressed only while shown.
    void Update(GUIMultiView* list, float dt);
    // A press on one of the arrows moves the list `step` layout units towards its side (clamped
    // to the list's ends); false for any other sender.
    bool Press(GUIObject* sender, GUIMultiView* list, float step);
    // Destroys both (when the list is rebuilt); Forget when their parent took them with it.
    void Destroy();
    void Forget();
    // 0: the left or top one, 1: the right or bottom one; null when not made.
    GUIView* Get(int side) const { return side == 0 || side == 1 ? m_Arrows[side] : nullptr; }

private:
    GUIView* m_Arrows[2] = {};
    bool m_Horizontal = false;
};
