#pragma once
// The root view controller of the engine's window. It holds no state of its own beyond its
// view: the GL view creates it (no nib, no bundle) and makes itself its view.

class iPhoneEAGLView;

class iPhoneEAGLViewController {
public:
    // No nib and no bundle exist on this platform; both are accepted and ignored.
    iPhoneEAGLViewController* InitWithNibName(const char* nibName, const char* bundle) {
        (void)nibName;
        (void)bundle;
        return this;
    }
    void SetView(iPhoneEAGLView* view) { m_pView = view; }
    iPhoneEAGLView* GetView() const { return m_pView; }

private:
    iPhoneEAGLView* m_pView = nullptr;  // not owned
};
