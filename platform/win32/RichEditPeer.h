#pragma once
// A rich text view's peer: a RichEdit20W window in the font's colour. Lines
// added in quick succession go in together, at most five batches a second,
// so that a log growing line by line does not repaint the view for every
// line; whoever reads the text sees the waiting lines too.

#include <string>

#include "platform/win32/WindowPeer.h"

namespace win32 {

class RichEditPeer final : public WindowPeer {
  public:
    using WindowPeer::WindowPeer;
    ~RichEditPeer() override { Destroy(); }

    void RichAppendLine(const std::string& line) override;
    void RichClear() override;
    void RichSetReadOnly(bool readOnly) override;

  protected:
    void Describe(const os::PeerSpec& params, WindowSpec& window) override;
    void Created(const os::PeerSpec& params) override;
    LRESULT OnMessage(HWND window, UINT message, WPARAM wp, LPARAM lp) override;
    void FontChanged() override;
    void ColorChanged() override;
    void ShowHeldBack() override;

  private:
    // The font's colour for all the text.
    void ApplyTextColor();
    // Puts the lines added since the last batch in, at once.
    void ShowAddedLines();
    void StopBatchTimer();

    // The lines added since the last batch went in, when that was, and
    // whether the batch timer runs.
    std::wstring pendingLines_;
    DWORD shownAt_ = 0;
    bool linesWaiting_ = false;
};

}  // namespace win32
