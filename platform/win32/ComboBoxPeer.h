#pragma once
// A combo box's peer: a COMBOBOX with an edit line and a drop-down (or
// always shown) list, or the drop-down list kind without an edit line. The
// edit line is subclassed with the combo box and counts as its window: its
// focus, keys and hint are the control's. Enter and Escape in the edit line
// with the list closed go to the control as characters first, and to the
// form only when the control leaves them.

#include "platform/win32/WindowPeer.h"

namespace win32 {

class ComboBoxPeer final : public WindowPeer {
  public:
    // editLine: a combo box with an edit line, else the drop-down list kind.
    ComboBoxPeer(Windowing& windowing, const os::PeerSpec& params, os::PeerHost& host,
                 bool editLine);
    ~ComboBoxPeer() override { Destroy(); }

    bool TakesDialogKeysFirst(HWND window) const override;

    void SetBounds(const os::Rect& bounds) override;
    void ComboClear() override;
    void ComboInsert(int index, const std::string& item) override;
    void ComboDelete(int index) override;
    void ComboSetItemIndex(int index) override;
    int ComboItemIndex() const override;
    void ComboSetDroppedDown(bool dropped) override;
    bool ComboDroppedDown() const override;
    void ComboSetDropDownCount(int count) override;
    void ComboSelectText(int start, int length) override;
    bool ComboSelection(int& start, int& length) const override;

  protected:
    void Describe(const os::PeerSpec& params, WindowSpec& window) override;
    HWND FindInnerWindow() const override;
    void Created(const os::PeerSpec& params) override;
    LRESULT OnMessage(HWND window, UINT message, WPARAM wp, LPARAM lp) override;
    void Notify(unsigned code) override;
    void FontChanged() override;

  private:
    // Sizes the window to bounds, and a drop-down one's list below it.
    void Resize(const os::Rect& bounds);

    bool editLine_;
    os::Rect bounds_;
    // The place and size last given to the window (for a drop-down one, the
    // height with its list), at its making or by Resize.
    os::Rect applied_;
    int dropDownCount_ = 8;
};

}  // namespace win32
