#pragma once
// A refused entry keeps the focus: the mouse click that tried to take it elsewhere must not act either,
// and a modal message shown while the mouse button is still down would swallow its release and leave the
// clicked button looking pressed.
#include <functional>

// Runs afterwards once the current mouse click is over, when the event being handled is done. When the
// click's press is still to come (the focus moved on the press, before the pressed control saw it), the
// press and its release are kept from that control, so the click does nothing.
void AfterClickCancelled(bool pressStillToCome, std::function<void()> afterwards);
