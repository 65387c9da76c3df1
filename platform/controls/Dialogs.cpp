#include "platform/controls/Dialogs.h"

#include "platform/controls/Form.h"
#include "platform/controls/Screen.h"
#include "platform/os/Backend.h"

const TClassType& TCommonDialog::StaticClass() {
    static const TClassType type =
        TClassType::Define<TCommonDialog, TComponent>("TCommonDialog")
            .Property(Prop<TCommonDialog>::Int("HelpContext", &TCommonDialog::HelpContext,
                                               &TCommonDialog::SetHelpContext, kHelpContextDefault,
                                               "THelpContext"))
            .Property(
                Prop<TCommonDialog>::Event("OnClose", &TCommonDialog::OnClose, "TNotifyEvent"))
            .Property(Prop<TCommonDialog>::Event("OnShow", &TCommonDialog::OnShow, "TNotifyEvent"));
    return type;
}

const TEnumInfo& OpenOptionEnumInfo() {
    static const TEnumInfo info{"TOpenOption", {"ofReadOnly",
                                                "ofOverwritePrompt",
                                                "ofHideReadOnly",
                                                "ofNoChangeDir",
                                                "ofShowHelp",
                                                "ofNoValidate",
                                                "ofAllowMultiSelect",
                                                "ofExtensionDifferent",
                                                "ofPathMustExist",
                                                "ofFileMustExist",
                                                "ofCreatePrompt",
                                                "ofShareAware",
                                                "ofNoReadOnlyReturn",
                                                "ofNoTestFileCreate",
                                                "ofNoNetworkButton",
                                                "ofNoLongNames",
                                                "ofOldStyleDialog",
                                                "ofNoDereferenceLinks",
                                                "ofEnableIncludeNotify",
                                                "ofEnableSizing"}};
    return info;
}

std::uint32_t OpenOptionsToFlags(TOpenOptions options) {
    // The OFN_* value of each option, by ordinal; ofOldStyleDialog has none:
    // it leaves out the explorer style that every other dialog gets.
    static const std::uint32_t flags[] = {
        os::OFN_READONLY,
        os::OFN_OVERWRITEPROMPT,
        os::OFN_HIDEREADONLY,
        os::OFN_NOCHANGEDIR,
        os::OFN_SHOWHELP,
        os::OFN_NOVALIDATE,
        os::OFN_ALLOWMULTISELECT,
        os::OFN_EXTENSIONDIFFERENT,
        os::OFN_PATHMUSTEXIST,
        os::OFN_FILEMUSTEXIST,
        os::OFN_CREATEPROMPT,
        os::OFN_SHAREAWARE,
        os::OFN_NOREADONLYRETURN,
        os::OFN_NOTESTFILECREATE,
        os::OFN_NONETWORKBUTTON,
        os::OFN_NOLONGNAMES,
        0,  // ofOldStyleDialog: leaves out OFN_EXPLORER
        os::OFN_NODEREFERENCELINKS,
        os::OFN_ENABLEINCLUDENOTIFY,
        os::OFN_ENABLESIZING,
    };
    static_assert(sizeof flags / sizeof flags[0] == ofEnableSizing + 1);
    std::uint32_t result = 0;
    for (std::uint32_t i = 0; i < sizeof flags / sizeof flags[0]; ++i) {
        if ((options & (1u << i)) != 0)
            result |= flags[i];
    }
    if ((options & OpenOptionBit(ofOldStyleDialog)) == 0)
        result |= os::OFN_EXPLORER;
    return result;
}

const TClassType& TOpenDialog::StaticClass() {
    using P = Prop<TOpenDialog>;
    static const TClassType type =
        TClassType::Define<TOpenDialog, TCommonDialog>("TOpenDialog")
            .Property(P::Str("DefaultExt", &TOpenDialog::DefaultExt, &TOpenDialog::SetDefaultExt))
            .Property(
                P::Str("FileName", &TOpenDialog::FileName, &TOpenDialog::SetFileName, "TFileName"))
            .Property(P::Str("Filter", &TOpenDialog::Filter, &TOpenDialog::SetFilter))
            .Property(P::Int("FilterIndex", &TOpenDialog::FilterIndex, &TOpenDialog::SetFilterIndex,
                             kFilterIndexDefault))
            .Property(P::Str("InitialDir", &TOpenDialog::InitialDir, &TOpenDialog::SetInitialDir))
            .Property(P::SetOf("Options", OpenOptionEnumInfo(), "TOpenOptions",
                               &TOpenDialog::Options, &TOpenDialog::SetOptions,
                               kOpenOptionsDefault))
            .Property(P::Str("Title", &TOpenDialog::Title, &TOpenDialog::SetTitle));
    return type;
}

const TClassType& TSaveDialog::StaticClass() {
    static const TClassType type = TClassType::Define<TSaveDialog, TOpenDialog>("TSaveDialog");
    return type;
}

TOpenDialog::TOpenDialog(TComponent* owner)
    : TCommonDialog(owner), files_(std::make_unique<TStringList>()) {}

bool TOpenDialog::Execute() {
    return ExecuteFor(false);
}

bool TSaveDialog::Execute() {
    return ExecuteFor(true);
}

bool TOpenDialog::ExecuteFor(bool save) {
    os::FileDialogRequest request;
    request.save = save;
    if (Screen != nullptr && Screen->ActiveForm() != nullptr) {
        request.owner = Screen->ActiveForm()->Handle();
    }
    if (request.owner == 0)
        request.owner = os::windowing().ApplicationWindow();
    request.title = title_;
    request.filter = filter_;
    request.filterIndex = filterIndex_;
    request.initialDir = initialDir_;
    request.fileName = fileName_;
    request.defaultExt = defaultExt_;
    request.options = OpenOptionsToFlags(options_);
    DoShow();
    std::optional<os::FileDialogResult> result = os::windowing().ShowFileDialog(request);
    DoClose();
    if (!result)
        return false;
    fileName_ = result->fileName;
    filterIndex_ = result->filterIndex;
    files_->Clear();
    files_->Add(fileName_);
    return true;
}
