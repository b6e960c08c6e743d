#include "hud/screens/common/SaveScreenWindow.h"

void SaveScreenWindow::OnTouchMoved(int, const MthVector2& from, const MthVector2& to) { m_Hold.Moved(from, to); }

void SaveScreenWindow::OnTouchEnded(int, const MthVector2&) { m_Hold.Cancel(); }
