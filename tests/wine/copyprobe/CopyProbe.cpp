// The backend's file copy in a real window: copies through the seam's
// os::files().CopyFileTo while the robot watches whether the window keeps
// answering. The form's title reads "Copy probe: copying" exactly while a copy
// runs, so that the robot can tell answers given during a copy from the rest.
//
// "Copy" copies the file named in Source to Target (overwriting unless "Fail
// if exists" is checked); "Copy list" copies every "source|target" line of
// the list file named in Source. With "In one step" checked, each copy is the
// install's: through a temporary file that then takes the target's place
// (CopyFileReplacing). Each ends with one log line: the outcome, the error
// code of a failure, and the time taken.
//
// "Fail" raises an error from its click handler, as a faulty message handler
// would, after logging whether a copy was running meanwhile. The error is
// logged by the message loop, after the copy's own line.

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/os/Backend.h"
#include "platform/win32/Backend.h"
#include "runtime/FileReplace.h"
#include "tests/wine/BackendLoop.h"

namespace {

constexpr char kTitle[] = "Copy probe";
constexpr char kCopyingTitle[] = "Copy probe: copying";

class CopyForm;

class Control : public os::PeerHost {
  public:
    Control(CopyForm& form, std::string name) : form_(form), name_(std::move(name)) {}
    void Create(const os::PeerSpec& params, Control* parent) {
        peer_ = os::windowing().CreatePeer(params, parent != nullptr ? &parent->Peer() : nullptr,
                                           *this);
    }
    os::Peer& Peer() { return *peer_; }
    void PeerClicked() override;
    void PeerCloseRequest() override { os::windowing().PostQuit(0); }

  private:
    CopyForm& form_;
    std::string name_;
    std::unique_ptr<os::Peer> peer_;
};

class CopyForm {
  public:
    CopyForm();
    void Clicked(const std::string& name);
    void Log(const std::string& line) { log_->Peer().RichAppendLine(line); }

  private:
    Control& Make(const std::string& name, os::PeerKind kind, const std::string& text,
                  os::Rect bounds, Control* parent);
    void CopyOne();
    void CopyList();
    bool Copy(const std::string& source, const std::string& target, bool failIfExists);

    std::vector<std::unique_ptr<Control>> controls_;
    Control* form_ = nullptr;
    Control* source_ = nullptr;
    Control* target_ = nullptr;
    Control* failIfExists_ = nullptr;
    Control* inOneStep_ = nullptr;
    Control* log_ = nullptr;
    bool copying_ = false;
    std::uint32_t lastError_ = 0;
};

void Control::PeerClicked() {
    form_.Clicked(name_);
}

Control& CopyForm::Make(const std::string& name, os::PeerKind kind, const std::string& text,
                        os::Rect bounds, Control* parent) {
    os::PeerSpec params;
    params.kind = kind;
    params.name = name;
    params.text = text;
    params.bounds = bounds;
    params.tabStop = kind != os::PeerKind::Form && kind != os::PeerKind::RichEdit;
    params.visible = kind != os::PeerKind::Form;
    if (kind == os::PeerKind::Form) {
        params.className = "TCopyProbeForm";
        params.borderStyle = os::BorderStyle::Dialog;
    }
    if (kind == os::PeerKind::CheckBox)
        params.alignment = 1;
    if (kind == os::PeerKind::RichEdit) {
        params.readOnly = true;
        params.scrollBars = 2;
    }
    controls_.push_back(std::make_unique<Control>(*this, name));
    controls_.back()->Create(params, parent);
    return *controls_.back();
}

CopyForm::CopyForm() {
    os::Windowing& w = os::windowing();
    os::Size frame = w.NonClientSize(os::BorderStyle::Dialog);
    form_ = &Make("CopyProbeForm", os::PeerKind::Form, kTitle,
                  {40, 40, 416 + frame.width, 260 + frame.height}, nullptr);
    source_ = &Make("Source", os::PeerKind::ComboBox, "", {8, 8, 400, 21}, form_);
    target_ = &Make("Target", os::PeerKind::ComboBox, "", {8, 36, 400, 21}, form_);
    failIfExists_ = &Make("CheckFailIfExists", os::PeerKind::CheckBox, "Fail if exists",
                          {8, 64, 100, 17}, form_);
    inOneStep_ =
        &Make("CheckInOneStep", os::PeerKind::CheckBox, "In one step", {112, 64, 90, 17}, form_);
    Make("BtnCopy", os::PeerKind::PushButton, "Copy", {206, 62, 64, 25}, form_);
    Make("BtnCopyList", os::PeerKind::PushButton, "Copy list", {274, 62, 64, 25}, form_);
    Make("BtnFail", os::PeerKind::PushButton, "Fail", {342, 62, 64, 25}, form_);
    log_ = &Make("LogView", os::PeerKind::RichEdit, "", {8, 96, 400, 156}, form_);
    form_->Peer().SetVisible(true);
}

void CopyForm::Clicked(const std::string& name) {
    if (name == "CheckFailIfExists") {
        failIfExists_->Peer().SetChecked(!failIfExists_->Peer().Checked());
    } else if (name == "CheckInOneStep") {
        inOneStep_->Peer().SetChecked(!inOneStep_->Peer().Checked());
    } else if (name == "BtnFail") {
        Log(copying_ ? "fail clicked during a copy" : "fail clicked");
        throw std::runtime_error("the click handler failed");
    } else if (name == "BtnCopy") {
        CopyOne();
    } else if (name == "BtnCopyList") {
        CopyList();
    }
}

std::string Millis(std::chrono::steady_clock::time_point since) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - since);
    return std::to_string(ms.count()) + " ms";
}

bool CopyForm::Copy(const std::string& source, const std::string& target, bool failIfExists) {
    copying_ = true;
    if (inOneStep_->Peer().Checked()) {
        lastError_ = CopyFileReplacing(source, target);
    } else {
        os::Files& files = os::files();
        lastError_ = files.CopyFileTo(source, target, failIfExists) ? 0 : files.LastError();
    }
    copying_ = false;
    return lastError_ == 0;
}

void CopyForm::CopyOne() {
    auto start = std::chrono::steady_clock::now();
    form_->Peer().SetText(kCopyingTitle);
    bool copied =
        Copy(source_->Peer().Text(), target_->Peer().Text(), failIfExists_->Peer().Checked());
    form_->Peer().SetText(kTitle);
    Log(std::string("copy ") + (copied ? "ok" : "failed " + std::to_string(lastError_)) + " in " +
        Millis(start));
}

void CopyForm::CopyList() {
    os::Files& files = os::files();
    auto list = files.ReadWholeFile(source_->Peer().Text());
    if (!list) {
        Log("list unreadable, error " + std::to_string(files.LastError()));
        return;
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    std::size_t at = 0;
    while (at < list->size()) {
        std::size_t end = list->find('\n', at);
        if (end == std::string::npos)
            end = list->size();
        std::string line = list->substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::size_t bar = line.find('|');
        if (bar != std::string::npos)
            pairs.emplace_back(line.substr(0, bar), line.substr(bar + 1));
    }
    auto start = std::chrono::steady_clock::now();
    form_->Peer().SetText(kCopyingTitle);
    int copied = 0;
    for (const auto& [from, to] : pairs)
        copied += Copy(from, to, false) ? 1 : 0;
    form_->Peer().SetText(kTitle);
    Log("copied " + std::to_string(copied) + " of " + std::to_string(pairs.size()) + " in " +
        Millis(start));
}

}  // namespace

int main() {
    win32::Backend backend;
    os::InstallBackend(&backend);
    {
        CopyForm form;
        RunBackendLoop(form);
    }
    os::InstallBackend(nullptr);
    return 0;
}
