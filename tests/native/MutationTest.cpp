// Bounded random mutation of hostile input: form descriptions (the class
// library's controls and the installer window through its start-up), the INI
// store, the path helpers, variants and string lists. Seeds are fixed, so a
// run is the same every time; a failure names the seed, the iteration and the
// input as a C string literal, to replay it. The sanitizers abort on any
// undefined behaviour the inputs provoke.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "installer/VocalithInstall.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Strings.h"
#include "platform/core/Variant.h"
#include "platform/sim/Machine.h"
#include "platform/stream/FormResources.h"
#include "platform/stream/Reader.h"
#include "platform/stream/Writer.h"
#include "runtime/ExIniFile.h"
#include "runtime/Helpers.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// bytes as a C string literal, every byte outside printable ASCII escaped.
std::string CLiteral(std::string_view bytes) {
    std::string out = "\"";
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x\"\"", c);  // "" ends the hex escape
            out += escape;
        }
    }
    return out + "\"";
}

std::string Replay(std::uint32_t seed, int iteration, std::string_view input) {
    return "seed " + std::to_string(seed) + ", iteration " + std::to_string(iteration) +
           ", input " + CLiteral(input);
}

// The input being tried. AddressSanitizer names it on stderr when it stops
// the process (a bad access, a stack overflow), where no test assertion can
// report it. UBSan stops without calling back: run the test again with
// MUTATION_TRACE set in the environment, and the last input printed before
// its report is the one.
struct TriedInput {
    std::uint32_t seed = 0;
    int iteration = 0;
    const std::string* input = nullptr;
};
TriedInput tried;

void ReportTriedInput() {
    if (tried.input != nullptr) {
        std::fprintf(stderr, "stopped at %s\n",
                     Replay(tried.seed, tried.iteration, *tried.input).c_str());
    }
}

class InputUnderTest {
  public:
    InputUnderTest(std::uint32_t seed, int iteration, const std::string& input) {
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(&ReportTriedInput);
#endif
        tried = {seed, iteration, &input};
        static const bool trace = std::getenv("MUTATION_TRACE") != nullptr;
        if (trace)
            std::fprintf(stderr, "trying %s\n", Replay(seed, iteration, input).c_str());
    }
    ~InputUnderTest() {
        tried.input = nullptr;
    }
    InputUnderTest(const InputUnderTest&) = delete;
    InputUnderTest& operator=(const InputUnderTest&) = delete;
};

// Runs f. Success and an error derived from Exception are the acceptable
// outcomes: the result is empty for them and names what escaped otherwise.
template <class F>
std::string Unexpected(F&& f) {
    try {
        f();
    } catch (const Exception&) {
    } catch (const std::exception& e) {
        return std::string("std::exception escaped: ") + e.what();
    } catch (...) {
        return "an exception of unknown type escaped";
    }
    return {};
}

// Tokens that probe the edges of a form description's syntax and values.
const std::vector<std::string>& DescriptionTokens() {
    static const std::vector<std::string> tokens = [] {
        std::vector<std::string> t = {"2147483647",
                                      "-2147483648",
                                      "4294967296",
                                      "-1",
                                      "0",
                                      "1073741824",
                                      "-357913942",
                                      "99999999999999999999999",
                                      "$FFFFFFFFFFFFFFFF",
                                      "$7FFFFFFF",
                                      "$80000000",
                                      "1e308",
                                      "-1.5e-320",
                                      "object",
                                      "end",
                                      "<",
                                      ">",
                                      "item",
                                      "end>",
                                      "'",
                                      "''",
                                      "'x'",
                                      "#0",
                                      "#55357",
                                      "#1114112",
                                      "#65'a'",
                                      "+",
                                      "(",
                                      ")",
                                      "[",
                                      "]",
                                      "{",
                                      "}",
                                      "{ABC}",
                                      "=",
                                      ".",
                                      ":",
                                      ",",
                                      "\n",
                                      "\r",
                                      "\t",
                                      "\xff",
                                      "\xc3",
                                      "\x80",
                                      "\xc3\xa4",
                                      "\xf4\x90\x80\x80",
                                      std::string(1, '\0'),
                                      "Buttons[4294967296].Caption",
                                      "Buttons[-1].Caption",
                                      "'Buttons[0].Caption'",
                                      "Font.Height = ",
                                      "Width = ",
                                      "ClientHeight = ",
                                      "BorderWidth = ",
                                      "object X: TPanel\n",
                                      "object Y: TNoSuchClass\n",
                                      "inherited",
                                      "True",
                                      "False",
                                      "nil",
                                      "TabOrder = -2147483648\n"};
        std::string deep;
        for (int i = 0; i < 200; ++i)
            deep += "object N" + std::to_string(i) + ": TPanel\n";
        t.push_back(deep);
        t.push_back(std::string(300, '('));
        t.push_back(std::string(300, '<'));
        return t;
    }();
    return tokens;
}

class Mutator {
  public:
    explicit Mutator(std::uint32_t seed) : rng_(seed) {}

    // A number in [0, n).
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : rng_() % n; }
    bool OneIn(std::size_t n) { return Below(n) == 0; }

    template <class T>
    const T& Pick(const std::vector<T>& from) {
        return from[Below(from.size())];
    }

    // Up to maxLen characters drawn from alphabet, or any bytes when it is empty.
    std::string Text(std::size_t maxLen, std::string_view alphabet = {}) {
        std::string s(Below(maxLen + 1), '\0');
        for (char& c : s) {
            c = alphabet.empty() ? static_cast<char>(Below(256)) : alphabet[Below(alphabet.size())];
        }
        return s;
    }

    // text with one to four random edits: byte flips and replacements,
    // deletions and duplications of slices, inserted or substituted tokens,
    // truncation.
    std::string Mutate(std::string text, const std::vector<std::string>& tokens) {
        for (std::size_t edits = 1 + Below(4); edits > 0; --edits) {
            std::size_t at = Below(text.size() + 1);
            std::size_t span = std::min(text.size() - at, Below(OneIn(8) ? 512 : 16) + 1);
            switch (Below(8)) {
                case 0:
                    if (at < text.size())
                        text[at] = static_cast<char>(text[at] ^ (1 << Below(8)));
                    break;
                case 1:
                    if (at < text.size())
                        text[at] = static_cast<char>(Below(256));
                    break;
                case 2:
                    text.erase(at, span);
                    break;
                case 3:
                    text.insert(Below(text.size() + 1), text.substr(at, span));
                    break;
                case 4:
                    text.insert(at, Pick(tokens));
                    break;
                case 5:
                    text.replace(at, span, Pick(tokens));
                    break;
                case 6:
                    if (OneIn(4))
                        text.resize(at);
                    break;
                case 7:
                    ReplaceNumber(text, at);
                    break;
            }
        }
        return text;
    }

  private:
    // Swaps the first number at or after at for an extreme one, keeping the
    // syntax around it: what reaches the arithmetic behind the values.
    void ReplaceNumber(std::string& text, std::size_t at) {
        static const std::vector<std::string> numbers = {
            "2147483647", "-2147483648", "4294967296", "1073741824", "-357913942",
            "-1",         "0",           "$7FFFFFFF",  "$FFFFFFFF",  "9223372036854775807"};
        std::size_t start = text.find_first_of("0123456789", at);
        if (start == std::string::npos)
            return;
        std::size_t end = text.find_first_not_of("0123456789", start);
        if (start > 0 && text[start - 1] == '-')
            --start;
        text.replace(start, (end == std::string::npos ? text.size() : end) - start, Pick(numbers));
    }

    std::mt19937 rng_;
};

// ---- form descriptions ---------------------------------------------------------------

// Small descriptions of the class library's controls, each read into a TForm.
const std::vector<std::string>& ControlDescriptions() {
    static const std::vector<std::string> texts = {
        R"(object Probe: TForm
  Left = 10
  Top = 20
  ClientHeight = 200
  ClientWidth = 300
  Caption = 'Probe ' + #228 + 'x'
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = [fsBold]
  BorderStyle = bsDialog
  Position = poScreenCenter
  object Outer: TPanel
    Width = 200
    Height = 100
    Align = alClient
    BevelOuter = bvNone
    BorderWidth = 2
    BevelWidth = 1
    object Group: TGroupBox
      Left = 8
      Top = 8
      Width = 180
      Height = 80
      Caption = 'Group'
      Font.Size = 8
      object Check: TCheckBox
        Left = 8
        Top = 16
        Width = 100
        Height = 17
        Caption = 'Enabled'
        Checked = True
        TabOrder = 0
      end
      object Radio: TRadioButton
        Left = 8
        Top = 40
        Caption = 'Install'
        TabStop = True
      end
    end
  end
  object Title: TLabel
    Caption = 'Language:'
  end
end
)",
        R"(object Probe: TForm
  object Combo: TComboBox
    Left = 4
    Width = 145
    Height = 21
    ItemHeight = 13
    Font.Height = -13
    Items.Strings = (
      'English'
      'Deutsch'
      '')
  end
  object Folder: TFileSelect
    Width = 457
    Height = 25
    Hint = 'Folder'
    ShowHint = True
    ButtonCaption = '...'
    ButtonNumGlyphs = 1
    DropDownCount = 8
    History = 'C:\Programme;C:\Ostrell;'
    HistoryListCount = 8
    FileFilter = 'All files (*.*)|*.*'
  end
  object Ok: TBitBtn
    Caption = '&OK'
    Kind = bkOK
    Glyph.Data = {
      0A0B0C0D}
    NumGlyphs = 2
  end
  object Push: TButton
    Caption = 'Push'
    Default = True
    ModalResult = 1
  end
end
)",
        R"(object Probe: TForm
  object Bar: TButtonPanel
    Align = alBottom
    Height = 40
    ButtonWidth = 128
    ButtonHeight = 32
    Spacing = 8
    Buttons = <
      item
        Caption = '&Continue'
        Kind = bkOK
      end
      item
        Caption = 'Close'
        Kind = bkCancel
      end>
  end
  object Lang: TVocalith
    Languages.Strings = (
      'English'
      'Deutsch')
    Language = 'English'
    Resources = <
      item
        Key = 'Greeting'
        Texts.Strings = (
          'Hello %s'
          'Hallo %s')
      end>
    Translations = <
      item
        Component = Bar
        Path = 'Buttons[1].Caption'
        Texts.Strings = (
          'Close'
          'Schlie'#223'en')
      end
      item
        Component = Probe
        Path = 'Caption'
        Texts.Strings = (
          'Hello'
          'Hallo')
      end>
  end
end
)"};
    return texts;
}

struct SetupClasses : ::testing::Test {
    static void SetUpTestSuite() { RegisterSetupClasses(); }
};

using DescriptionMutation = SetupClasses;

// Reads text into a fresh form; a description that reads must also write out
// a text that reads into another.
std::string ReadControlDescription(const std::string& text) {
    TForm* form = TCustomForm::Create<TForm>(Application);
    ScopeExit freeForm([&] {
        if (form != nullptr)
            FreeComponent(form);
    });
    std::string written;
    std::string failure = Unexpected([&] {
        ReadComponentFromText(*form, text);
        written = ComponentToText(*form);
    });
    if (!failure.empty() || written.empty())
        return failure;
    FreeComponent(form);  // the copy takes the same name
    form = nullptr;
    TForm* copy = TCustomForm::Create<TForm>(Application);
    ScopeExit freeCopy([&] { FreeComponent(copy); });
    try {
        ReadComponentFromText(*copy, written);
    } catch (const std::exception& e) {
        return std::string("what was written does not read back: ") + e.what() +
               "\nwritten: " + CLiteral(written);
    }
    return {};
}

TEST_F(DescriptionMutation, ControlDescriptionsReadOrFailWithTheReadersError) {
    sim::Machine machine;
    os::ScopedBackend backend{machine};
    ScopedApplication app;
    const auto& bases = ControlDescriptions();
    constexpr std::uint32_t kSeed = 1101;
    for (const std::string& base : bases) {
        InputUnderTest attempt(kSeed, -1, base);
        ASSERT_EQ(ReadControlDescription(base), "") << CLiteral(base);
    }

    Mutator mutator(kSeed);
    for (int i = 0; i < 1500; ++i) {
        std::string text = mutator.Mutate(mutator.Pick(bases), DescriptionTokens());
        InputUnderTest attempt(kSeed, i, text);
        std::string failure = ReadControlDescription(text);
        if (!failure.empty()) {
            ADD_FAILURE() << failure << "\n" << Replay(kSeed, i, text);
            break;
        }
    }
}

// The installer window made through the program's start-up from a mutated
// description, on a machine with something to install. Errors that the
// start-up's guard catches go to OnException: they too must derive from
// Exception.
TEST_F(DescriptionMutation, InstallerStartsOrReportsTheError) {
    const std::string* registered = FindFormDescription("TVocalithInstallForm");
    ASSERT_NE(registered, nullptr);
    const std::string original = *registered;
    ScopeExit restore([&] { RegisterFormDescription("TVocalithInstallForm", original); });

    constexpr std::uint32_t kSeed = 2202;
    Mutator mutator(kSeed);
    int started = 0;
    for (int i = 0; i < 120; ++i) {
        std::string text = i == 0 ? original : mutator.Mutate(original, DescriptionTokens());
        RegisterFormDescription("TVocalithInstallForm", text);
        InputUnderTest attempt(kSeed, i, text);
        sim::Machine machine;
        machine.Files().SetProgramPath("C:\\Dist\\Install.exe");
        machine.Files().AddFile("C:\\Dist\\Install.exe", "program");
        machine.Files().AddFile("C:\\Dist\\OstrellVocalith50Design.bpl", "bpl");
        machine.Registry().SetString(os::RootKey::LocalMachine, "Software\\Borland\\Delphi\\5.0",
                                     "App", "C:\\Programme\\Borland\\Delphi 5\\Bin\\delphi32.exe");
        os::ScopedBackend backend{machine};
        std::string failure;
        {
            ScopedApplication app;
            Application->OnException = [&](TObject*, const Exception&) {
                failure += Unexpected([] { throw; });
            };
            int code = 0;
            failure += Unexpected([&] { code = VocalithInstall(); });
            if (code == 0 && Application->MainForm() != nullptr)
                ++started;
        }
        if (i == 0) {
            ASSERT_EQ(started, 1) << "the original description does not start";
        }
        if (!failure.empty()) {
            ADD_FAILURE() << failure << "\n" << Replay(kSeed, i, text);
            break;
        }
    }
    EXPECT_GT(started, 1) << "no mutation started the window: the test reaches too little";
}

// ---- the INI store -----------------------------------------------------------------------

const char kIniFile[] = "C:\\Setup\\Install.cfg";

const std::string kIniBase =
    "; kept settings\r\n"
    "[TVocalithInstallForm]\r\n"
    "FolderSelect.History=C:\\Tools;C:\\Ostrell;   ; string\r\n"
    "Caption=\"  padded %25 \"\"text\"\"  \"\r\n"
    "\r\n"
    "[Global]\r\n"
    "Vocalith.Language=Deutsch\r\n"
    "Empty=\r\n"
    "# comment\r\n"
    "[tvocalithinstallform]\r\n"
    "caption=second block\r\n"
    "Other=x = y ;c\r\n";

const std::vector<std::string>& IniTokens() {
    static const std::vector<std::string> tokens = {"[",       "]",
                                                    "=",       ";",
                                                    " ;",      "#",
                                                    "\"",      "\"\"",
                                                    "%",       "%0D",
                                                    "%2",      "%zz",
                                                    "\r\n",    "\n",
                                                    "\r",      " ",
                                                    "\t",      std::string(1, '\0'),
                                                    "\xff",    "\xc3\xa4",
                                                    "\x80",    "[Global]\r\n",
                                                    "a=b\r\n", "\xef\xbb\xbf",
                                                    "[]\r\n",  "=\r\n",
                                                    "Caption"};
    return tokens;
}

// Names the operations use: some stand in the base file, some differ in case.
const std::vector<std::string> kSections = {"TVocalithInstallForm", "GLOBAL", "New", "", "x y"};
const std::vector<std::string> kIdents = {"Caption", "other",     "Vocalith.Language",
                                          "Empty",   "New.Value", "FolderSelect.History"};

std::string RandomValue(Mutator& m) {
    if (m.OneIn(3))
        return m.Text(12);
    return m.Text(24, " ;;\"\"%%=#[]\t\r\nabcXYZ019\xc3\xa4\x80\xff");
}

TEST(IniMutation, WhatACommitWroteReadsBackInANewStore) {
    sim::Machine machine;
    os::ScopedBackend backend{machine};
    machine.Files().AddDir("C:\\Setup");

    constexpr std::uint32_t kSeed = 3303;
    Mutator m(kSeed);
    for (int i = 0; i < 600; ++i) {
        std::string text = m.OneIn(4) ? m.Text(200, "[]=;# \"%\r\n\tabAB\xc3\xa4\x80")
                                      : m.Mutate(kIniBase, IniTokens());
        machine.Files().AddFile(kIniFile, text);
        InputUnderTest attempt(kSeed, i, text);
        std::string trace;  // the operations, to replay with the input
        // Expected contents: a value per (section, ident), nullopt once removed.
        std::map<std::pair<std::string, std::string>, std::optional<std::string>> expected;
        auto key = [](const std::string& s, const std::string& id) {
            return std::make_pair(UpperCase(s), UpperCase(id));
        };
        std::string failure = Unexpected([&] {
            auto ini = TExIniFile::Create(kIniFile);
            ini->SetKeepComments(!m.OneIn(3));
            ini->SetHintsEnabled(!m.OneIn(3));
            ini->SetHintPosition(static_cast<int>(m.Below(60)));
            // What stands in the file before, for the names nobody touches.
            std::map<std::pair<std::string, std::string>, std::string> before;
            for (const auto& s : kSections)
                for (const auto& id : kIdents)
                    before[key(s, id)] = ini->ReadString(s, id, "\x01none");

            for (std::size_t ops = 1 + m.Below(12); ops > 0; --ops) {
                const std::string& s = m.Pick(kSections);
                const std::string& id = m.Pick(kIdents);
                switch (m.Below(5)) {
                    case 0:
                    case 1: {
                        std::string v = RandomValue(m);
                        trace += "WriteString(" + CLiteral(s) + ", " + CLiteral(id) + ", " +
                                 CLiteral(v) + ")\n";
                        ini->WriteString(s, id, v);
                        expected[key(s, id)] = v;
                        break;
                    }
                    case 2: {
                        std::string v = RandomValue(m);
                        std::string hint = m.Text(8, "ab ;\n\x01\xc3\xa4");
                        trace += "WriteStringEx(" + CLiteral(s) + ", " + CLiteral(id) + ", " +
                                 CLiteral(v) + ", " + CLiteral(hint) + ")\n";
                        ini->WriteStringEx(s, id, v, hint);
                        expected[key(s, id)] = v;
                        break;
                    }
                    case 3:
                        trace += "DeleteKey(" + CLiteral(s) + ", " + CLiteral(id) + ")\n";
                        ini->DeleteKey(s, id);
                        expected[key(s, id)] = std::nullopt;
                        break;
                    case 4:
                        trace += "EraseSection(" + CLiteral(s) + ")\n";
                        ini->EraseSection(s);
                        for (const auto& other : kIdents)
                            expected[key(s, other)] = std::nullopt;
                        break;
                }
                const auto& want = expected[key(s, id)];
                std::string got = ini->ReadString(s, id, "\x01none");
                if (got != want.value_or("\x01none"))
                    throw std::logic_error("before the commit [" + s + "] " + id + " reads " +
                                           CLiteral(got));
            }
            ini->Commit();
            auto again = TExIniFile::Create(kIniFile);
            for (const auto& s : kSections) {
                for (const auto& id : kIdents) {
                    auto it = expected.find(key(s, id));
                    std::string want =
                        it == expected.end() ? before[key(s, id)] : it->second.value_or("\x01none");
                    std::string got = again->ReadString(s, id, "\x01none");
                    if (got != want) {
                        throw std::logic_error("after the commit [" + s + "] " + id + " reads " +
                                               CLiteral(got) + ", not " + CLiteral(want));
                    }
                }
            }
        });
        if (!failure.empty()) {
            ADD_FAILURE() << failure << "\n"
                          << Replay(kSeed, i, text) << "\noperations:\n"
                          << trace << "file after: "
                          << CLiteral(machine.Files().Contents(kIniFile).value_or(""));
            break;
        }
    }
}

// ---- path helpers ------------------------------------------------------------------------

const char kPathAlphabet[] = "\\\\\\//..::C D\\a b~\xc3\xa4\xe6\x97\xa5\x80\xff";

std::string RandomPath(Mutator& m) {
    switch (m.Below(4)) {
        case 0:
            return m.Text(24);
        case 1:
            return m.Text(m.OneIn(10) ? 400 : 40, kPathAlphabet);
        default: {
            static const std::vector<std::string> heads = {
                "C:\\", "\\\\server\\share\\", "\\", "C:", "", "\\\\", "..\\", "c:/", "\x80"};
            std::string p = m.Pick(heads);
            for (std::size_t n = m.Below(8); n > 0; --n) {
                static const std::vector<std::string> parts = {
                    "Programme",    ".", "..",           "",     "Delphi 5",
                    "\xc3\xa4rger", "a", "\xe6\x97\xa5", "\xff", "x.txt"};
                p += m.Pick(parts) + (m.OneIn(5) ? "/" : "\\");
            }
            if (m.OneIn(2))
                p += m.Text(10, "ab.\xc3\xa4\x80");
            return p;
        }
    }
}

bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80         ? 1
                        : (c >> 5) == 6  ? 2
                        : (c >> 4) == 14 ? 3
                        : (c >> 3) == 30 ? 4
                                         : 0;
        if (n == 0 || i + n > s.size())
            return false;
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += n;
    }
    return true;
}

std::vector<std::string_view> Components(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '\\') {
            parts.push_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// Checks one input; returns what broke, or nothing.
std::string PathInvariants(const std::string& p, int maxLen) {
    std::size_t chars = Utf8CharCount(p);
    for (std::size_t k = 0; k <= chars; ++k) {
        std::size_t at = Utf8ByteOffset(p, k);
        if (Utf8CharCount(std::string_view(p).substr(0, at)) != k)
            return "Utf8CharCount of the first " + std::to_string(k) + " characters' bytes";
        if (k > 0 && at <= Utf8ByteOffset(p, k - 1))
            return "Utf8ByteOffset does not grow at " + std::to_string(k);
    }
    if (Utf8ByteOffset(p, chars) != p.size() || Utf8ByteOffset(p, chars + 5) != p.size())
        return "Utf8ByteOffset at or past the end is not the size";

    std::string shortened = ShortPath(p, maxLen);
    std::size_t limit = maxLen < 0 ? 0 : static_cast<std::size_t>(maxLen);
    if (Utf8CharCount(shortened) > limit)
        return "ShortPath(" + std::to_string(maxLen) + ") gives " + CLiteral(shortened);
    if (chars <= limit && shortened != p)
        return "ShortPath changed a path that fits: " + CLiteral(shortened);
    if (IsValidUtf8(p) && !IsValidUtf8(shortened))
        return "ShortPath split a character: " + CLiteral(shortened);

    std::string trimmed = RemoveBackslash(p);
    if (trimmed != p &&
        (trimmed.size() + 1 != p.size() || p.compare(0, trimmed.size(), trimmed) != 0 ||
         (p.back() != '\\' && p.back() != '/')))
        return "RemoveBackslash gives " + CLiteral(trimmed);

    for (const char* dir : {"C:\\Base\\Dir", "\\\\server\\share\\Dir\\", "D:"}) {
        std::string full = ExpandFileNameByDir(p, dir);
        if (full.find('/') != std::string::npos)
            return "ExpandFileNameByDir in " + std::string(dir) + " keeps a '/': " + CLiteral(full);
        // The server and share of a UNC head are names, not steps.
        auto parts = Components(full);
        std::size_t first = full.rfind("\\\\", 0) == 0 ? 4 : 0;
        for (std::size_t k = first; k < parts.size(); ++k) {
            std::string_view part = parts[k];
            if (part == "." || part == "..")
                return "ExpandFileNameByDir in " + std::string(dir) +
                       " keeps a dot: " + CLiteral(full);
        }
        if (ExpandFileNameByDir(full, "E:\\Elsewhere") != full)
            return "ExpandFileNameByDir of its own result " + CLiteral(full) + " changes it";
    }
    if (ExtractFilePath(p) + ExtractFileName(p) != p)
        return "ExtractFilePath and ExtractFileName do not add up: " +
               CLiteral(ExtractFilePath(p)) + " + " + CLiteral(ExtractFileName(p));
    return {};
}

TEST(PathMutation, HelpersKeepTheirInvariants) {
    constexpr std::uint32_t kSeed = 4404;
    Mutator m(kSeed);
    for (int i = 0; i < 3000; ++i) {
        std::string p = RandomPath(m);
        int maxLen = static_cast<int>(m.Below(50)) - 2;
        InputUnderTest attempt(kSeed, i, p);
        std::string failure;
        std::string unexpected = Unexpected([&] { failure = PathInvariants(p, maxLen); });
        if (!failure.empty() || !unexpected.empty()) {
            ADD_FAILURE() << failure << unexpected << " (maxLen " << maxLen << ")\n"
                          << Replay(kSeed, i, p);
            break;
        }
    }
}

// ---- variants and string lists -----------------------------------------------------------

const std::vector<std::string>& NumberTokens() {
    static const std::vector<std::string> tokens = {"9223372036854775807",
                                                    "-9223372036854775808",
                                                    "9223372036854775808",
                                                    "$7FFFFFFFFFFFFFFF",
                                                    "$8000000000000000",
                                                    "$FFFFFFFFFFFFFFFF",
                                                    "$",
                                                    "0x10",
                                                    "nan",
                                                    "inf",
                                                    "1e308",
                                                    "1e309",
                                                    "-0",
                                                    "+",
                                                    " ",
                                                    ".",
                                                    "e",
                                                    std::string(1, '\0'),
                                                    "\xc2\xa0",
                                                    "1.5"};
    return tokens;
}

std::string VariantInvariants(const std::string& s) {
    std::int64_t tried = 0;
    bool ok = TryStrToInt(s, tried);
    std::optional<std::int64_t> converted;
    try {
        converted = StrToInt(s);
    } catch (const EConvertError&) {
    }
    if (ok != converted.has_value() || (ok && *converted != tried))
        return "TryStrToInt and StrToInt disagree";
    if (ok && StrToInt(IntToStr(tried)) != tried)
        return "IntToStr does not read back";
    if (ok && Variant(s).ToInteger() != tried)
        return "Variant ToInteger differs from StrToInt";

    try {
        double d = Variant(s).ToFloat();
        if (!std::isfinite(d))
            return "ToFloat accepts a value that is no number";
        Variant asFloat(d);
        double back = Variant(asFloat.ToString()).ToFloat();
        if (std::fabs(back - d) > std::fabs(d) * 1e-14)
            return "a float's text " + asFloat.ToString() + " reads back as another value";
        try {
            std::int64_t truncated = asFloat.ToInteger();
            if (std::fabs(static_cast<double>(truncated) - std::trunc(d)) >
                std::fabs(d) * 1e-15 + 0.5)
                return "ToInteger of " + asFloat.ToString() + " is " + std::to_string(truncated);
        } catch (const EConvertError&) {
            if (std::fabs(d) < 9.2e18)
                return "ToInteger refuses " + asFloat.ToString();
        }
    } catch (const EConvertError&) {
    }

    TStringList list;
    list.SetText(s);
    std::string text = list.Text();
    TStringList again;
    again.SetText(text);
    if (again.Text() != text)
        return "Text of SetText of Text changes: " + CLiteral(again.Text());

    std::string comma = list.CommaText();
    TStringList fromComma;
    fromComma.SetCommaText(comma);
    if (!fromComma.Equals(list))
        return "CommaText " + CLiteral(comma) + " reads back as other lines";
    list.SetCommaText(s);
    fromComma.SetCommaText(list.CommaText());
    if (!fromComma.Equals(list))
        return "CommaText " + CLiteral(list.CommaText()) +
               " of SetCommaText reads back as other lines";
    return {};
}

TEST(VariantMutation, ConversionsAgreeAndStringListsRoundTrip) {
    constexpr std::uint32_t kSeed = 5505;
    Mutator m(kSeed);
    for (int i = 0; i < 3000; ++i) {
        std::string s;
        switch (m.Below(4)) {
            case 0:
                s = m.Text(30);
                break;
            case 1:
                s = m.Text(24, "+-$0123456789abcdefABCDEFxX .eE,\"\r\n\t");
                break;
            default:
                s = m.Mutate(m.Pick(NumberTokens()), NumberTokens());
                break;
        }
        InputUnderTest attempt(kSeed, i, s);
        std::string failure;
        std::string unexpected = Unexpected([&] { failure = VariantInvariants(s); });
        if (!failure.empty() || !unexpected.empty()) {
            ADD_FAILURE() << failure << unexpected << "\n" << Replay(kSeed, i, s);
            break;
        }
    }
}

}  // namespace
