// The real ejcli binary on a generated journal: the bytes it writes, its first error line and
// its exit status, next to what Run gives in the test process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

#include "cli/commands.h"
#include "common/cp1250.h"
#include "generator/journal_generator.h"
#include "testing/temp_folder.h"

namespace ej::cli {
namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

class CliEndToEndTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    journal = new testing::TempFolder();
    generator::GenerateReportFolder(journal->Path() / "journal", *generator::PresetOptions("tiny"));
  }
  static void TearDownTestSuite() { delete journal; }

  // Runs the binary with the arguments (FOLDER stands for the generated journal).
  static Outcome RunBinary(std::vector<std::string> args) {
    std::string command = "\"" EJCLI_PATH "\"";
    for (std::string& arg : args) {
      if (arg == "FOLDER") arg = (journal->Path() / "journal").string();
      command += " \"" + arg + "\"";
    }
    const std::filesystem::path out = journal->Path() / "out.txt";
    const std::filesystem::path err = journal->Path() / "err.txt";
    command += " > \"" + out.string() + "\" 2> \"" + err.string() + "\"";
#ifdef _WIN32
    // cmd.exe drops the first and the last quote of a command line that starts with one; the
    // line goes as UTF-16, so that Polish letters in arguments reach wmain as typed.
    const std::string quoted = "\"" + command + "\"";
    std::wstring wide(static_cast<size_t>(quoted.size()) + 1, L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, 0, quoted.c_str(), -1, wide.data(),
                                           static_cast<int>(wide.size()));
    wide.resize(length > 0 ? static_cast<size_t>(length - 1) : 0);
    const int status = _wsystem(wide.c_str());
#else
    const int raw = std::system(command.c_str());
    const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
    return {status, testing::ReadBytes(out), testing::ReadBytes(err)};
  }

  static Outcome RunInProcess(std::vector<std::string> args) {
    for (std::string& arg : args) {
      if (arg == "FOLDER") arg = (journal->Path() / "journal").string();
    }
    std::ostringstream out, err;
    const int status = cli::Run(args, out, err);
    return {status, out.str(), err.str()};
  }

  static testing::TempFolder* journal;
};

testing::TempFolder* CliEndToEndTest::journal = nullptr;

TEST_F(CliEndToEndTest, TheBinaryWritesWhatRunGives) {
  const std::vector<std::vector<std::string>> commands = {
      {"cards", "FOLDER"},
      {"history", "FOLDER", "--encoding", "cp1250"},
      {"range", "FOLDER"},
      {"search", "FOLDER", "--by", "reports", "--numbers"},
      {"search", "FOLDER", "--by", "reports", "--numbers", "--show", "2", "--encoding=cp1250"},
      {"search", "FOLDER", "--by", "name", "--name", "chleb zwykły", "--listing", "--numbers"},
      {"--now", "12.12.2026 09:05", "report", "FOLDER", "--by", "month"},
      {"report", "FOLDER", "--by", "numbers", "--from", "1", "--to", "5", "--short", "--encoding",
       "cp1250", "--now", "12.12.2026 09:05"},
  };
  for (const auto& args : commands) {
    const Outcome binary = RunBinary(args);
    const Outcome expected = RunInProcess(args);
    EXPECT_EQ(binary.status, 0) << args[0] << " " << binary.err;
    EXPECT_EQ(binary.out, expected.out) << args[0];
    EXPECT_FALSE(binary.out.empty()) << args[0];
    EXPECT_EQ(binary.err, expected.err) << args[0];
  }
}

TEST_F(CliEndToEndTest, ExitStatusAndFirstErrorLine) {
  const struct {
    std::vector<std::string> args;
    int status;
    const char* firstLine;
  } cases[] = {
      {{"search", "FOLDER", "--by", "everything"},
       2,
       "invalid value 'everything' for --by: use vat, name, name-vat, cancelled, "
       "non-fiscal or reports"},
      {{"search", "FOLDER", "--numbers", "--from", "9", "--to", "3"},
       1,
       "Incorrect numbers of reports!"},
      {{"report", "FOLDER", "--by", "month", "--month", "1999/01"}, 0, "BRAK\u00A0RAPORTÓW"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = RunBinary(c.args);
    EXPECT_EQ(outcome.status, c.status) << c.firstLine;
    EXPECT_EQ(outcome.err.substr(0, outcome.err.find('\n')), c.firstLine);
    EXPECT_EQ(outcome.out, "");
  }
}

// The bundled sample's default card is open (its last day has no daily report yet); the default
// searches and report still cover the whole card.
TEST_F(CliEndToEndTest, TheSamplesOpenCardWorksWithTheDefaults) {
  const std::string sample = EJ_SAMPLE_JOURNAL;
  const std::vector<std::vector<std::string>> commands = {
      {"search", sample},
      {"report", sample, "--now", "12.12.2026 09:05"},
      {"search", sample, "--by", "reports"},
  };
  for (const auto& args : commands) {
    const Outcome outcome = RunBinary(args);
    EXPECT_EQ(outcome.status, 0) << args[0] << " " << outcome.err;
    EXPECT_EQ(outcome.err, "") << args[0];
    EXPECT_FALSE(outcome.out.empty()) << args[0];
  }
}

// The amount that ends a line, in grosze ("-12.30" is -1230).
int64_t EndingAmount(std::string_view line) {
  const std::string_view amount = line.substr(line.find_last_of(' ') + 1);
  const bool negative = amount.starts_with('-');
  const std::string digits(amount.substr(negative ? 1 : 0));
  const size_t dot = digits.find('.');
  const int64_t grosze =
      std::stoll(digits.substr(0, dot)) * 100 + std::stoll(digits.substr(dot + 1));
  return negative ? -grosze : grosze;
}

// The day files of one card within one month folder: their report numbers.
struct CardMonth {
  std::string Ecr, Card, Month;  // "ABC12345678", "002", "2014/03"
  std::vector<int> Numbers;
};

// Every card's months, and the total due ("ŁĄCZNA NALEŻNOŚĆ") each day file's daily report prints
// itself, by card folder and report number, read straight from the files.
void ReadJournal(const std::filesystem::path& folder, std::vector<CardMonth>& months,
                 std::map<std::pair<std::string, int>, int64_t>& totalsDue) {
  const std::string label = Utf8ToCp1250("ŁĄCZNA NALEŻNOŚĆ");
  std::map<std::string, CardMonth> byMonth;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".day") continue;
    const std::filesystem::path relative = entry.path().lexically_relative(folder);
    auto part = relative.begin();
    const std::string cardFolder = (part++)->string();
    const std::string year = (part++)->string();
    const std::string month = (part++)->string();
    const int number = std::stoi(entry.path().stem().string());
    CardMonth& cardMonth = byMonth[cardFolder + "|" + year + "/" + month];
    cardMonth.Ecr = cardFolder.substr(0, cardFolder.find('.'));
    cardMonth.Card = cardFolder.substr(cardFolder.find('.') + 1);
    cardMonth.Month = year + "/" + month;
    cardMonth.Numbers.push_back(number);
    std::istringstream lines(testing::ReadBytes(entry.path()));
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.starts_with(label)) totalsDue[{cardFolder, number}] += EndingAmount(line);
    }
  }
  for (auto& [key, cardMonth] : byMonth) months.push_back(std::move(cardMonth));
}

// The periodic report's "SUMA NALEŻNOŚCI" is what the daily reports of its range print as their
// own totals due, added up: the sales hold their VAT, which is not added a second time. Every
// month of every card of the sample and of a generated journal, in the full month form and the
// short form by numbers.
TEST_F(CliEndToEndTest, TheTotalDueIsTheDailyReportsTotalsDueAddedUp) {
  int compared = 0;
  for (const std::filesystem::path& folder :
       {std::filesystem::path(EJ_SAMPLE_JOURNAL), journal->Path() / "journal"}) {
    std::vector<CardMonth> months;
    std::map<std::pair<std::string, int>, int64_t> totalsDue;
    ReadJournal(folder, months, totalsDue);
    for (const CardMonth& month : months) {
      const auto [low, high] = std::minmax_element(month.Numbers.begin(), month.Numbers.end());
      int64_t expected = 0;
      for (const auto& [key, due] : totalsDue) {
        if (key.first == month.Ecr + "." + month.Card && *low <= key.second &&
            key.second <= *high) {
          expected += due;
        }
      }
      const std::vector<std::string> card = {folder.string(), "--ecr", month.Ecr,         "--card",
                                             month.Card,      "--now", "12.12.2026 09:05"};
      for (const std::vector<std::string>& selection :
           {std::vector<std::string>{"--by", "month", "--month", month.Month},
            {"--by", "numbers", "--from", std::to_string(*low), "--to", std::to_string(*high),
             "--short"}}) {
        std::vector<std::string> args = {"report"};
        args.insert(args.end(), card.begin(), card.end());
        args.insert(args.end(), selection.begin(), selection.end());
        const Outcome report = RunInProcess(args);
        if (report.status != 0) continue;  // a range that reaches the card's open day
        int64_t printed = 0;
        std::istringstream lines(report.out);
        for (std::string line; std::getline(lines, line);) {
          if (line.starts_with("SUMA NALEŻNOŚCI")) printed += EndingAmount(line);
        }
        EXPECT_EQ(printed, expected) << folder << " " << month.Ecr << "." << month.Card << " "
                                     << month.Month << " " << selection[1];
        ++compared;
      }
    }
  }
  EXPECT_GE(compared, 8) << "months whose range reaches no open day";
}

}  // namespace
}  // namespace ej::cli
