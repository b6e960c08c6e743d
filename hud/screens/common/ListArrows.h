#pragma once
// Scroll arrows that stand beside a list instead of on it: the list leaves a gutter at each end
// it scrolls towards and the arrows sit there, in the list's parent, so no row passes under
// one (an arrow inside a list lay over the ends of the rows it pointed along). Each arrow
// fades in while the list hides content on its side, as the lists' own arrows do.

class DataTexture;
class GUIMultiView;
class GUIObject;
class GUIView;

class ListArrows {
public:
    // Two arrows `size` thick and `length` long in `parent`, `reach` to either side (left and
    // right when `horizontal`, else above and below) of the parent's point (x, y) from its
    // centre, where the list is centred; clear until the list scrolls. An arrow shows once more
    // than `fade` of the content lies hidden on its side (a third of `size` when negative).
    void Make(int layer, GUIObject* parent, bool horizontal, float size, float length, float x, float y, float reach,
              DataTexture* texture, int region, const float colour[4], float fade = -1.0f);
    // Shown while the list's content lies hidden on the arrow's side.
    void Update(GUIMultiView* list, float dt);
    // Destroys both (when the list is rebuilt); Forget when their parent took them with it.
    void Destroy();
    void Forget();
    // 0: the left or top one, 1: the right or bottom one; null when not made.
    GUIView* Get(int side) const { return side == 0 || side == 1 ? m_Arrows[side] : nullptr; }

private:
    GUIView* m_Arrows[2] = {};
    bool m_Horizontal = false;
    float m_Fade = 0.0f;
};
