/*
 * Checks how CaricaConfigurazione reads config.ini beside a pretend executable folder into a
 * CalculationState: which bytes, encodings and spellings give values, which keys fall back to the
 * built-in table, and what gets reported. Each case builds a fresh ExeFolder and state under a
 * SettingsGuard that fixes the decimal and thousands symbols. It loads through load() and compares
 * the collected messages and the limits and rates at indices 1 to 3. An entry that is missing or
 * is not a file must give exactly the NotFound message, while a present file, however malformed,
 * gives none. The last test follows a configured table through the window's two calculation
 * buttons.
 */
#include "config/Configuration.h"

#include "tests/support/ExeFolder.h"
#include "tests/support/FakeControls.h"
#include "tests/support/SettingsGuard.h"
// Named pipes, devices and other users exist on the POSIX desktops only; the browser's memory
// file system has none of them.
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#define VARELDO_POSIX_FILES 1
#include "tests/support/PosixFixtures.h"
#endif

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <functional>
#include <iostream>
#include <optional>
#include <random>

namespace vareldo::testing {
namespace {

// The one message a load may give, expected only when nothing usable named config.ini is found as
// a file or as a link to one.
const QString NotFound =
    u"File di configurazione \"config.ini\" non trovato. Verranno usati i valori predefiniti."_s;

// Reads the configuration beside the pretend executable into a newly created window's state.
QStringList load(const ExeFolder& folder, CalculationState& state)
{
    // Collects each reported text in order, so a test compares the exact list and can tell no
    // report from an empty one.
    QStringList messages;
    CaricaConfigurazione(folder.path(), state, [&](const QString& text) { messages.append(text); });
    return messages;
}

QByteArray withByteOrderMark(QStringConverter::Encoding encoding, const QString& text)
{
    // WriteBom puts the byte order mark before the text, which is all that tells these UTF-16
    // files apart from UTF-8 in the cases below.
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder(text);
}

QByteArray repeated(char c, qsizetype count)
{
    return QByteArray(count, c);
}

// Bytes that are no text at all, the same ones at every run.
QByteArray randomBytes(qsizetype count)
{
    // The fixed seed makes the bytes identical at every run, so a failing case reproduces; only
    // the low byte of each 32-bit draw is kept.
    std::mt19937 generator(2024);
    QByteArray bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator() & 0xFF);
    return bytes;
}

// Ten megabytes with no line break: keys inside it are text after the section name.
QByteArray tenMegabyteLine()
{
    QByteArray line = "[Scaglioni]";
    // Grows in 14-byte steps until it holds at least 10 << 20 = 10485760 bytes; with no line break
    // every repeated key sits on the section line, so none may be read.
    while (line.size() < (10 << 20))
        line += " Limite1=30000";
    return line;
}

// The complete table with CRLF ends, encoded below as UTF-16 with and without a byte order mark.
const QString FullTable = u"[Scaglioni]\r\nLimite1=15000\r\nLimite2=28000\r\nLimite3=50000\r\n"
                          u"[Aliquote]\r\nAliquota1=0,2\r\nAliquota2=0,3\r\nAliquota3=0,4\r\n"_s;

TEST(Configuration, ValuesComeFromTheFileOrTheirDefaults)
{
    // BracketValues is indexed from 1 here, so L[1] to L[3] are the built-in values a case expects
    // to survive where the file sets nothing usable.
    const BracketValues L = BuiltInLimits;
    const BracketValues R = BuiltInRates;
    struct Case {
        const char* name;
        TFormatSettings settings;
        QByteArray file;
        BracketValues limits;
        BracketValues rates;
    };
    // Worked rules: under Italian settings 0,25 converts and 0.25 does not; under English 28.000
    // is twenty-eight. A value is cut after 2047 characters, so 2047 zeros then 5 give 0. In the
    // 10 MB value case, 1 followed by 2046 zeros exceeds the range of a double, like 1E400, and
    // keeps the default. Matching quotes are stripped, but "5' is not.
    const Case cases[] = {
        {"every key", Italian,
         "[Scaglioni]\nLimite1=15000\nLimite2=28000\nLimite3=50000\n"
         "[Aliquote]\nAliquota1=0,2\nAliquota2=0,3\nAliquota3=0,4\n"_ba,
         {15000, 28000, 50000}, {0.2, 0.3, 0.4}},
        {"partial file, decimal comma", Italian, "[Aliquote]\nAliquota1=0,25\n"_ba, L, {0.25, R[2], R[3]}},
        {"decimal point under Italian settings", Italian, "[Aliquote]\nAliquota1=0.25\n"_ba, L, R},
        {"decimal comma under English settings", English, "[Aliquote]\nAliquota1=0,25\n"_ba, L, R},
        {"decimal point under English settings", English, "[Aliquote]\nAliquota1=0.25\n"_ba, L, {0.25, R[2], R[3]}},
        {"thousands separator", Italian, "[Scaglioni]\nLimite1=28.000\n"_ba, L, R},
        {"thousands separator that is the decimal one", English, "[Scaglioni]\nLimite1=28.000\n"_ba,
         {28, L[2], L[3]}, R},
        {"names in another case", Italian, "[sCAGLIONI]\nLIMITE2=45000\n[aliquote]\naliquota3=0,5\n"_ba,
         {L[1], 45000, L[3]}, {R[1], R[2], 0.5}},
        {"blanks around names and value", Italian, "  [ Scaglioni ]  \n\t Limite1 \t=  30000 \t\n"_ba,
         {30000, L[2], L[3]}, R},
        {"exponent notation", Italian, "[Scaglioni]\nLimite3=2,5E6\nLimite2=4e4\n"_ba, {L[1], 40000, 2500000}, R},
        {"empty file", Italian, ""_ba, L, R},
        {"other sections only", Italian, "[Altro]\nLimite1=1\nAliquota1=1\n"_ba, L, R},
        {"empty and unconvertible values", Italian, "[Scaglioni]\nLimite1=\nLimite2=abc\nLimite3=1E400\n"_ba, L, R},
        {"zero, negative and falling values kept", Italian,
         "[Scaglioni]\nLimite1=0\nLimite2=-5\n[Aliquote]\nAliquota3=23\n"_ba, {0, -5, L[3]}, {R[1], R[2], 23}},
        {"quotes around a value", Italian, "[Scaglioni]\nLimite1=\"30000\"\nLimite2='40000'\nLimite3=\"5'\n"_ba,
         {30000, 40000, L[3]}, R},
        {"comment lines", Italian, "[Scaglioni]\n;Limite1=1\n# Limite2=2\nLimite3=3\n"_ba, {L[1], L[2], 3}, R},
        {"text after a value is part of it", Italian, "[Scaglioni]\nLimite1=30000 ; note\n"_ba, L, R},
        {"text after the section name", Italian, "[Scaglioni] ; the brackets\nLimite1=30000\n"_ba,
         {30000, L[2], L[3]}, R},
        {"first key wins, repeated section merged", Italian,
         "[Scaglioni]\nLimite1=1\nLimite1=2\n[Aliquote]\n[Scaglioni]\nLimite1=3\nLimite2=4\n"_ba, {1, 4, L[3]}, R},
        {"key before any section", Italian, "Limite1=1\n[Scaglioni]\nLimite2=2\n"_ba, {L[1], 2, L[3]}, R},
        {"lines without an equals sign", Italian, "[Scaglioni]\nLimite1\nLimite2 30000\nLimite3=3\n"_ba,
         {L[1], L[2], 3}, R},
        {"value cut at 2047 characters", Italian, "[Scaglioni]\nLimite1=" + repeated('0', 2047) + "5\n"_ba,
         {0, L[2], L[3]}, R},
        {"CRLF line ends", Italian, "[Scaglioni]\r\nLimite1=1\r\nLimite2=2\r\n"_ba, {1, 2, L[3]}, R},
        {"CR line ends", Italian, "[Scaglioni]\rLimite1=1\rLimite2=2\r"_ba, {1, 2, L[3]}, R},
        {"UTF-8 with BOM", Italian, "\xEF\xBB\xBF[Scaglioni]\nLimite1=1\n"_ba, {1, L[2], L[3]}, R},
        {"UTF-16 LE with BOM", Italian, withByteOrderMark(QStringConverter::Utf16LE, FullTable),
         {15000, 28000, 50000}, {0.2, 0.3, 0.4}},
        {"UTF-16 BE with BOM", Italian, withByteOrderMark(QStringConverter::Utf16BE, FullTable),
         {15000, 28000, 50000}, {0.2, 0.3, 0.4}},
        {"UTF-16 LE without BOM reads as UTF-8 and finds nothing", Italian,
         QStringEncoder(QStringConverter::Utf16LE).encode(FullTable), L, R},
        {"NUL and invalid bytes between the keys", Italian,
         "[Scaglioni]\nLimite1=1\n\0\xFF\xFE\xC3 garbage \x80\x01\nLimite2=2\0\nLimite3=3\n"_ba, {1, L[2], 3}, R},
        {"10 MB line between the keys", Italian,
         "[Scaglioni]\nLimite1=1\n" + repeated('x', 10 << 20) + "\nLimite2=2\n"_ba, {1, 2, L[3]}, R},
        {"10 MB value", Italian, "[Scaglioni]\nLimite3=1" + repeated('0', 10 << 20) + "\nLimite2=2\n"_ba,
         {L[1], 2, L[3]}, R},
        {"one line of 10 MB", Italian, tenMegabyteLine(), L, R},
        {"a megabyte of random bytes", Italian, randomBytes(1 << 20), L, R},
        {"random bytes, then a line break and a key", Italian, randomBytes(1 << 20) + "\n[Scaglioni]\nLimite1=30000\n",
         {30000, L[2], L[3]}, R},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsGuard settings(c.settings);
        ExeFolder folder;
        folder.writeConfig(c.file);
        CalculationState state;

        // Every case here, even an empty or random file, must load without a message; only a
        // missing file is reported.
        EXPECT_EQ(QStringList(), load(folder, state));

        // Index 0 is never compared, only the three brackets a file can set.
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(c.limits[i], state.LimitiScaglioni[i]) << "Limite" << i;
            EXPECT_EQ(c.rates[i], state.Aliquote[i]) << "Aliquota" << i;
        }
    }
}

TEST(Configuration, OnlyAFileOrALinkToOneIsRead)
{
    struct Case {
        const char* name;
        std::function<void(const ExeFolder&)> make;
        bool found;
        // Marks cases that need symbolic links, which are skipped with a note where this user
        // cannot make them.
        bool link = false;
    };
    const Case cases[] = {
        {"no file", [](const ExeFolder&) {}, false},
        {"folder named config.ini", [](const ExeFolder& f) { ASSERT_TRUE(QDir(f.path()).mkdir(u"config.ini"_s)); },
         false},
        {"dangling link", [](const ExeFolder& f) { MakeSymbolicLink(f.path() + u"gone.ini"_s, f.configPath()); },
         false, true},
        {"link loop",
         [](const ExeFolder& f) {
             // The two links point at each other, so resolving config.ini never reaches a file.
             MakeSymbolicLink(f.configPath() + u".loop"_s, f.configPath());
             MakeSymbolicLink(f.configPath(), f.configPath() + u".loop"_s);
         },
         false, true},
        {"link to a file",
         [](const ExeFolder& f) {
             // Only this case reaches a real file, whose Limite1 of 30000 replaces the built-in
             // 28000.
             f.write(u"real.ini"_s, "[Scaglioni]\nLimite1=30000\n");
             MakeSymbolicLink(f.path() + u"real.ini"_s, f.configPath());
         },
         true, true},
#ifdef VARELDO_POSIX_FILES
        // Neither is a file: opening them would read for ever or wait for a writer for ever.
        {"link to a device that never ends", [](const ExeFolder& f) { MakeSymbolicLink(u"/dev/zero"_s, f.configPath()); },
         false, true},
        {"named pipe that no one writes", [](const ExeFolder& f) { ASSERT_TRUE(MakeNamedPipe(f.configPath())); },
         false},
#endif
    };
    SettingsGuard italian(Italian);
    // Asked once, so that each link case is skipped with a printed note instead of failing on a
    // system that refuses links.
    const bool links = SymbolicLinksCanBeMade();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.link && !links) {
            std::cout << "[ NO LINKS ] " << c.name << ": this system makes no symbolic links for this user\n";
            continue;
        }
        ExeFolder folder;
        c.make(folder);
        CalculationState state;

        const QStringList messages = load(folder, state);

        EXPECT_EQ(c.found ? QStringList() : QStringList{NotFound}, messages);
        // A found file sets Limite1 only, so the expected limits are 30000 with the built-in 50000
        // and 10000000; the rates stay built-in in every case.
        EXPECT_EQ(c.found ? BracketValues(30000, 50000, 10000000) : BuiltInLimits, state.LimitiScaglioni);
        EXPECT_EQ(BuiltInRates, state.Aliquote);
    }
}

#ifdef VARELDO_POSIX_FILES
// Read as a pupil reads it: as root every file is readable, so the reading runs as nobody.
TEST(Configuration, UnreadableFileGivesDefaultsSilently)
{
    SettingsGuard italian(Italian);
    ExeFolder folder;
    // The user who reads the file may enter the folder, but not read the file.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                             | QFileDevice::ReadOther | QFileDevice::ExeOther);
    folder.writeConfig("[Scaglioni]\nLimite1=30000\n");
    // Mode 000: only a privileged user can still open it.
    ASSERT_TRUE(QFile::setPermissions(folder.configPath(), {}));

    const auto readAsPupil = [&] {
        // If the unprivileged run can still open the file, there is nothing unreadable to try, so
        // it reports that instead of loading.
        if (QFile file(folder.configPath()); file.open(QIODevice::ReadOnly))
            return u"(readable)"_s;
        CalculationState state;
        const QStringList messages = load(folder, state);
        const bool defaults = state.LimitiScaglioni == BuiltInLimits && state.Aliquote == BuiltInRates;
        return u"messages ["_s + messages.join(u" | "_s) + (defaults ? u"] built-in table"_s : u"] table read"_s);
    };
    QString problem;
    // An empty optional, with problem filled in, means the process could not run as another user;
    // the test is then skipped, not failed.
    const std::optional<QString> got = RunWithoutPrivileges(readAsPupil, problem);
    if (!got)
        GTEST_SKIP() << "NOT TESTED: an unreadable config.ini, because " << problem.toStdString();
    if (*got == u"(readable)"_s)
        GTEST_SKIP() << "NOT TESTED: an unreadable config.ini, because this user reads a file of mode 000 "
                        "and cannot run as another user";
    // Unlike a missing file, an unreadable one gives no NotFound message and leaves the built-in
    // table in place.
    EXPECT_EQ("messages [] built-in table", got->toStdString());
}
#endif

TEST(Configuration, ConfiguredTableHoldsUntilTheFirstProgressiveRun)
{
    SettingsGuard italian(Italian);
    ExeFolder folder;
    // Limite2 of 20000 falls below the built-in Limite1 of 28000, and the stepwise calculation
    // uses it as it is.
    folder.writeConfig("[Scaglioni]\nLimite2=20000\n"_ba);
    TestWindow w;
    ASSERT_EQ(QStringList(), load(folder, w.state));
    w.controls.type(u"ComboBoxReddito", u"30000"_s);

    // Stepwise with the configured table: 6440 in bracket 1, (20000 - 28000) x 0.35 = -2800 in
    // bracket 2 and 10000 x 0.43 = 4300 in bracket 3 give 7940.
    w.calculations.Button6Click();
    EXPECT_EQ(u"Imposte Totali: €7.940,00"_s, w.controls.label(u"LabelRisultatoTasse"));

    // The progressive calculation puts the built-in limits back, giving 28000 x 0.23 + 2000 x 0.35
    // = 6440 + 700 = 7140.
    w.calculations.ButtonCalcolaTasseClick();
    EXPECT_EQ(BuiltInLimits, w.state.LimitiScaglioni);
    EXPECT_EQ(u"Imposte Totali: €7.140,00"_s, w.controls.label(u"LabelRisultatoTasse"));

    // The stepwise run now finds the built-in table too; the configured one does not come back.
    w.calculations.Button6Click();
    EXPECT_EQ(u"Imposte Totali: €7.140,00"_s, w.controls.label(u"LabelRisultatoTasse"));
    EXPECT_EQ(u"Scaglione 2: €50.000,00 (aliquota 35%), Tasse: €700,00, "
              u"Redd. tassabile rimanente X prossimo scaglione: €0,00"_s,
              w.controls.label(u"CalcoloScaglione2"));
}

} // namespace
} // namespace vareldo::testing
