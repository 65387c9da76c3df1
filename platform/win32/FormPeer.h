#pragma once
// A form's peer: a top-level window of the backend's own class, named after
// the form's class and owned by the hidden application window. It answers
// the dialog keys (Enter clicks the focused push button or the default
// button, Escape the cancel button) and Tab, gives the focus back to the
// control that had it when it is activated again, shows the hints of its
// controls, and leaves closing to its control.

#include "platform/win32/WindowPeer.h"

namespace win32 {

// The window styles of a form's frame.
DWORD FormWindowStyle(os::BorderStyle style, DWORD* exStyle);

class FormPeer final : public WindowPeer {
  public:
    using WindowPeer::WindowPeer;
    ~FormPeer() override { Destroy(); }

    // The form peer whose window this is; null for other windows.
    static FormPeer* OfWindow(HWND window);

    // Enter or Escape that no control took; true when a button answered.
    bool DialogKey(WPARAM key);
    // The buttons that Enter and Escape click.
    void SetDefaultButton(HWND button) { defaultButton_ = button; }
    void SetCancelButton(HWND button) { cancelButton_ = button; }
    // The control the focus goes back to when the form is activated again.
    void RememberFocus(HWND control) { lastFocus_ = control; }
    // A control on the form has a new hint. The tool tip window that shows
    // the hints is not needed to show the form: it is made, and given every
    // control's hint, when the window first waits for the user (or the
    // mouse first moves), and kept up to date from then on.
    void HintChanged(WindowPeer& control);

    void SetVisible(bool visible) override;
    void SetFocus() override;

  protected:
    void Describe(const os::PeerSpec& params, WindowSpec& window) override;
    void Created(const os::PeerSpec& params) override;
    LRESULT OnMessage(HWND window, UINT message, WPARAM wp, LPARAM lp) override;

  private:
    // The button that Enter clicks now (the focused push button, else the
    // default button), if it is visible and enabled.
    HWND EnterTarget() const;
    // Makes the tool tip window and registers the hint of every control on
    // the form with it.
    void MakeToolTips();

    HWND lastFocus_ = nullptr;
    HWND defaultButton_ = nullptr;
    HWND cancelButton_ = nullptr;
    HWND toolTips_ = nullptr;
    bool toolTipsQueued_ = false;
};

}  // namespace win32
