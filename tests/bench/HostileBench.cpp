// Times the units that read outside input whose size nobody bounds, at 1 KB,
// 100 KB and 1 MB of it, so that one sees whether each grows linearly:
//   - ShortPath on a path of many components (a value from the registry);
//   - the form-description reader on a description of many components, each
//     label referring to a check box by name, and freeing the form it read;
//   - a configuration pass over an entry that keeps one property of each item
//     of a large collection (a button bar of many buttons);
//   - writing a history string of many entries into a history combo box,
//     which keeps only a few of them;
//   - the INI store writing many new values into an empty file, and deleting
//     a key that stands many times in a file.
// A benchmark, not a test: it prints what it measured (the best of a few
// runs, and the time per KB of input) and judges nothing.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigClasses.h"
#include "config/ConfigFile.h"
#include "controls/MRUComboBox.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/os/Backend.h"
#include "platform/sim/Machine.h"
#include "platform/stream/Reader.h"
#include "runtime/ButtonPanel.h"
#include "runtime/ExIniFile.h"
#include "runtime/Helpers.h"
#include "runtime/RuntimeClasses.h"

namespace {

constexpr const char* kIniPath = "C:\\Bench\\Store.ini";

std::string PathOf(std::size_t size) {
    std::string path = "C:";
    while (path.size() + 2 < size)
        path += "\\a";
    return path + "\\delphi32.exe";
}

std::string DescriptionOf(std::size_t size) {
    std::string text = "object Bench: TForm\n";
    for (int i = 0; text.size() < size; ++i) {
        std::string n = std::to_string(i);
        text += "  object Label" + n + ": TLabel\n    FocusControl = Check" + n +
                "\n  end\n  object Check" + n + ": TCheckBox\n  end\n";
    }
    return text + "end\n";
}

// A button bar of many buttons and a configuration component whose one entry
// keeps the caption of every button.
std::string CollectionEntryOf(std::size_t size) {
    const std::string tail = R"(    >
  end
  object Config: TConfigFile
    FileName = 'C:\Bench\Entries.ini'
    Entries = <
      item
        Ref = Panel
        Items = <
          item
            Name = 'Buttons'
            Props = <
              item
                Name = 'Caption'
                Kind = tkLString
              end>
            SubType = [stCollectionItems]
          end>
        SubType = [stPubPropObject]
      end>
  end
end
)";
    std::string text = "object Bench: TForm\n  object Panel: TButtonPanel\n    Buttons = <\n";
    for (int i = 0; text.size() + tail.size() < size; ++i)
        text += "      item\n        Caption = 'B" + std::to_string(i) + "'\n      end\n";
    return text + tail;
}

// "[Values]" with "Key=..." standing once per block of other values.
std::string RepeatedKeyFileOf(std::size_t size) {
    std::string text;
    for (int i = 0; text.size() < size; ++i)
        text += "[Values]\r\nKey=" + std::to_string(i) + "\r\nOther" + std::to_string(i) + "=x\r\n";
    return text;
}

// Milliseconds of the best of rounds runs; setUp runs untimed before each.
double BestOf(int rounds, const std::function<void()>& setUp, const std::function<void()>& work) {
    double best = 0;
    for (int r = 0; r < rounds; ++r) {
        setUp();
        auto start = std::chrono::steady_clock::now();
        work();
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        best = r == 0 ? took.count() : std::min(best, took.count());
    }
    return best;
}

void Report(const char* what, std::size_t bytes, double ms) {
    double kb = static_cast<double>(bytes) / 1024.0;
    std::printf("%-34s %9zu bytes %11.3f ms %9.4f ms/KB\n", what, bytes, ms, ms / kb);
    std::fflush(stdout);
}

}  // namespace

// hostile_bench [path] [reader] [entries] [history] [ini]: the parts named, or all of them.
int main(int argc, char** argv) {
    auto runs = [&](std::string_view part) {
        return argc < 2 || std::find(argv + 1, argv + argc, part) != argv + argc;
    };
    sim::Machine machine;
    os::ScopedBackend backend(machine);
    machine.Files().AddDir("C:\\Bench");
    ScopedApplication app;
    RegisterRuntimeClasses();
    RegisterConfigClasses();

    const std::size_t sizes[] = {1024, 100 * 1024, 1024 * 1024};
    const int rounds = 3;
    auto none = [] {};

    for (std::size_t size : runs("path") ? sizes : std::span<const std::size_t>{}) {
        std::string path = PathOf(size);
        std::string shown;
        double ms = BestOf(rounds, none, [&] { shown = ShortPath(path, 40); });
        Report("ShortPath, many components", path.size(), ms);
    }

    for (std::size_t size : runs("reader") ? sizes : std::span<const std::size_t>{}) {
        std::string text = DescriptionOf(size);
        TForm* form = nullptr;
        double read = BestOf(
            rounds,
            [&] {
                FreeComponent(form);
                form = new TForm(nullptr);
            },
            [&] { ReadComponentFromText(*form, text); });
        FreeComponent(form);
        double freed = BestOf(
            rounds,
            [&] {
                form = new TForm(nullptr);
                ReadComponentFromText(*form, text);
            },
            [&] { FreeComponent(form); });
        Report("reader, components and references", text.size(), read);
        Report("  the form it read freed", text.size(), freed);
    }

    for (std::size_t size : runs("entries") ? sizes : std::span<const std::size_t>{}) {
        std::string text = CollectionEntryOf(size);
        TForm form(nullptr);
        ReadComponentFromText(form, text);
        auto* config = static_cast<TConfigFile*>(form.FindComponent("Config"));
        bool saved = false;
        double ms = BestOf(
            rounds, [&] { machine.Files().WriteWholeFile("C:\\Bench\\Entries.ini", ""); },
            [&] { saved = config->Save(); });
        if (!saved)
            std::printf("(the pass failed)\n");
        Report("configuration pass, collection entry", text.size(), ms);
    }

    for (std::size_t size : runs("history") ? sizes : std::span<const std::size_t>{}) {
        std::string history;
        for (int i = 0; history.size() < size; ++i)
            history += "C:\\Folder" + std::to_string(i) + ";";
        TForm form(nullptr);
        auto* box = TComponent::Create<TMRUComboBox>(&form);
        box->SetParent(&form);
        double ms = BestOf(rounds, none, [&] { box->SetHistory(history); });
        Report("history combo box, History written", history.size(), ms);
    }

    for (std::size_t size : runs("ini") ? sizes : std::span<const std::size_t>{}) {
        // About 24 bytes a value line, in four sections.
        const int count = static_cast<int>(size / 24);
        double ms = BestOf(
            rounds, [&] { machine.Files().WriteWholeFile(kIniPath, ""); },
            [&] {
                auto ini = TExIniFile::Create(kIniPath);
                ini->SetKeepComments(true);
                for (int i = 0; i < count; ++i) {
                    std::string n = std::to_string(i);
                    ini->WriteString("Section" + std::to_string(i % 4), "Key" + n, "value " + n);
                }
                ini->Commit();
            });
        Report("INI store, new values written", machine.Files().Contents(kIniPath)->size(), ms);
    }

    for (std::size_t size : runs("ini") ? sizes : std::span<const std::size_t>{}) {
        std::string text = RepeatedKeyFileOf(size);
        double ms = BestOf(
            rounds, [&] { machine.Files().WriteWholeFile(kIniPath, text); },
            [&] {
                auto ini = TExIniFile::Create(kIniPath);
                ini->SetKeepComments(true);
                ini->DeleteKey("values", "KEY");
                ini->Commit();
            });
        Report("INI store, repeated key deleted", text.size(), ms);
    }
    return 0;
}
