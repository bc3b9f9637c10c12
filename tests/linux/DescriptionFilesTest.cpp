// The files that describe vornix to its users, against the setting and shape tables: the settings
// description that xscreensaver's settings program reads (linux/vornix.xml), the manual page and
// the README. Every command line the description makes is read by vornix's own parser.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "input/SettingOptions.h"
#include "input/ShapeFileLoad.h"
#include "input/SettingTable.h"
#include "input/ShapeWord.h"
#include "x11/SaverOptions.h"

namespace {

std::string ReadSource(const std::string& path) {
  std::ifstream in(std::string(VORNIX_SOURCE_DIR) + "/" + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

using TAttributes = std::map<std::string, std::string>;

struct TElement {
  std::string tag;
  TAttributes attributes;
  std::string select;  // an option's menu
};

// The description's controls in their order: its selects, options, booleans, numbers and files.
std::vector<TElement> Controls(const std::string& xml) {
  static const std::regex element(R"(<(select|option|boolean|number|file)\b([^>]*)>)");
  static const std::regex attribute(R"(([\w-]+)="([^"]*)\")");
  std::vector<TElement> controls;
  std::string select;
  for (std::sregex_iterator e(xml.begin(), xml.end(), element), end; e != end; ++e) {
    TElement control{(*e)[1], {}, {}};
    const std::string inside = (*e)[2];
    for (std::sregex_iterator a(inside.begin(), inside.end(), attribute); a != end; ++a) {
      control.attributes[(*a)[1]] = (*a)[2];
    }
    if (control.tag == "select") select = control.attributes["id"];
    control.select = select;
    controls.push_back(control);
  }
  return controls;
}

// The settings vornix reads from the words, which must parse.
TVisualSettings Parse(const std::string& words) {
  std::vector<std::string> argv{"vornix"};
  std::istringstream in(words);
  for (std::string word; in >> word;) argv.push_back(word);
  std::vector<char*> pointers;
  for (std::string& word : argv) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  TSaverOptions options;
  std::string error;
  EXPECT_TRUE(ParseSaverOptions(static_cast<int>(argv.size()), pointers.data(), options, error)) << error;
  return options;
}

// The rows whose value the words change from the default.
std::vector<const TSettingRow*> ChangedRows(const std::string& words) {
  const TVisualSettings defaults, read = Parse(words);
  std::vector<const TSettingRow*> rows;
  for (const TSettingRow& row : settingTable) {
    if (SettingValue(row, read) != SettingValue(row, defaults)) rows.push_back(&row);
  }
  return rows;
}

// The lines of the manual page's section, with "\-" read as "-".
std::string Section(const std::string& page, const std::string& name) {
  std::string text = page.substr(page.find(".SH " + name + "\n"));
  text = text.substr(0, text.find("\n.SH ", 1));
  return std::regex_replace(text, std::regex(R"(\\-)"), "-");
}

// The paragraph of the options section that describes --name.
std::string OptionParagraph(const std::string& options, const std::string& name) {
  const std::regex start("\n\\.(B|BI|BR) +--" + name + "\\b");
  std::smatch found;
  if (!std::regex_search(options, found, start)) return "";
  const std::string rest = found.suffix();
  return rest.substr(0, rest.find("\n.TP"));
}


}  // namespace

TEST(SettingsDescription, TheShapeMenuIsTheShapeTable) {
  std::vector<TElement> options;
  for (const TElement& control : Controls(ReadSource("linux/vornix.xml"))) {
    if (control.tag == "option" && control.select == "shape") options.push_back(control);
  }
  ASSERT_EQ(options.size(), static_cast<size_t>(shapeCount));
  const int32_t defaultShape = SettingRow("shape").defaultValue;
  for (int32_t shape = 0; shape < shapeCount; ++shape) {
    TAttributes& option = options[shape].attributes;
    SCOPED_TRACE(option["id"]);
    EXPECT_EQ(option["id"], shapeTable[shape].word);
    EXPECT_EQ(option["_label"], shapeTable[shape].label);
    // The settings program leaves the default off the command line.
    EXPECT_EQ(option.count("arg-set") == 0, shape == defaultShape);
    EXPECT_EQ(Parse(option["arg-set"]).shape, shape);
  }
}

// Each boolean and number turns one setting away from its default, the number over the row's range;
// each menu but the shapes' gives its row's values in order, by their words, the first the
// default; together they reach every setting that has an option.
TEST(SettingsDescription, EachControlSetsOneSettingWithTheTablesWordsDefaultAndRange) {
  std::map<const TSettingRow*, int> reached{{&SettingRow("shape"), 1}};
  int shapeFiles = 0;
  std::set<std::string> menus;
  for (TElement& control : Controls(ReadSource("linux/vornix.xml"))) {
    TAttributes& a = control.attributes;
    SCOPED_TRACE(a["id"]);
    if (control.tag == "boolean") {
      const std::vector<const TSettingRow*> rows = ChangedRows(a.count("arg-set") ? a["arg-set"] : a["arg-unset"]);
      if (rows.empty()) continue;  // not a visual setting (the frame rate)
      ASSERT_EQ(rows.size(), 1u);
      EXPECT_EQ(rows[0]->kind, &flagKind);
      EXPECT_EQ(a["_label"], rows[0]->label);  // one name a setting everywhere
      ++reached[rows[0]];
    } else if (control.tag == "option" && control.select != "shape") {
      const auto& rows = a.count("arg-set") ? ChangedRows(a["arg-set"]) : std::vector<const TSettingRow*>{};
      if (rows.empty()) {
        EXPECT_EQ(a.count("arg-set"), 0u) << "an option that changes nothing";
        // The default's, left off the command line; its menu is named as its row.
        const TSettingRow* row = FindSettingRow(control.select);
        ASSERT_NE(row, nullptr) << control.select;
        EXPECT_EQ(a["_label"], std::string(row->label) + " " + row->words[row->defaultValue].label);
        continue;
      }
      ASSERT_EQ(rows.size(), 1u);
      const TSettingRow& row = *rows[0];
      EXPECT_EQ(row.kind, &choiceKind);
      const int32_t value = SettingValue(row, Parse(a["arg-set"]));
      EXPECT_EQ(a["id"], row.words[value - row.minValue].word);
      EXPECT_EQ(a["_label"], std::string(row.label) + " " + row.words[value - row.minValue].label);
      EXPECT_EQ(a["arg-set"], std::string("--") + row.option + " " + a["id"]);
      if (menus.insert(control.select).second) ++reached[&row];  // a menu reaches its row once
    } else if (control.tag == "number") {
      const auto words = [&](int32_t value) {
        return std::regex_replace(a["arg"], std::regex("%"), std::to_string(value));
      };
      const std::vector<const TSettingRow*> rows = ChangedRows(words(std::stoi(a["high"])));
      ASSERT_EQ(rows.size(), 1u);
      const TSettingRow& row = *rows[0];
      EXPECT_EQ(std::stoi(a["low"]), row.minValue);
      EXPECT_EQ(std::stoi(a["high"]), row.maxValue);
      EXPECT_EQ(std::stoi(a["default"]), row.defaultValue);
      EXPECT_EQ(a["_label"], row.label);
      EXPECT_EQ(a["_low-label"], row.lowLabel);
      EXPECT_EQ(a["_high-label"], row.highLabel);
      EXPECT_EQ(SettingValue(row, Parse(words(row.maxValue))), row.maxValue);
      ++reached[&row];
    } else if (control.tag == "file") {
      // The one text setting, the shape file's path, held by each program beside the table.
      EXPECT_EQ(a["arg"], std::string("--") + shapeFileOption + " %");
      ++shapeFiles;
    }
  }
  EXPECT_EQ(shapeFiles, 1);
  for (const TSettingRow& row : settingTable) {
    if (row.option || row.setOption || row.clearOption) {
      EXPECT_EQ(reached[&row], 1) << row.storedName;
    }
  }
}

TEST(ManualPage, DescribesEverySettingsOptionWithItsWordsDefaultAndRange) {
  const std::string page = ReadSource("linux/vornix.6");
  const std::string options = Section(page, "OPTIONS");
  const std::string synopsis = Section(page, "SYNOPSIS");
  for (const TSettingOption& option : SettingOptions()) {
    SCOPED_TRACE(option.name);
    const std::string paragraph = OptionParagraph(options, option.name);
    EXPECT_NE(paragraph, "") << "not described";
    EXPECT_NE(synopsis.find(std::string("--") + option.name), std::string::npos) << "not in the synopsis";
    const TSettingRow& row = *option.row;
    if (row.kind == &indexKind) {
      for (int32_t value : {row.minValue, row.maxValue, row.defaultValue}) {
        EXPECT_TRUE(std::regex_search(paragraph, std::regex("\\b" + std::to_string(value) + "\\b"))) << value;
      }
    }
    // The spelling that gives the default says so.
    const bool givesDefault = option.takesValue || option.fixedValue == row.defaultValue;
    if (row.kind == &flagKind && givesDefault) {
      EXPECT_NE(paragraph.find("default"), std::string::npos);
    }
  }
  EXPECT_NE(options.find(".BI --shape \" WORD\"\n"), std::string::npos) << "--shape in the options";
  EXPECT_NE(synopsis.find("--shape\n.IR WORD ]"), std::string::npos) << "--shape in the synopsis";
  EXPECT_NE(OptionParagraph(options, "shape").find(ShapeWordList() + "."), std::string::npos) << "the shape words";
  for (const TShapeRow& row : shapeTable) EXPECT_NE(page.find(row.label), std::string::npos) << row.label;
}

// The README names every shape and gives the rule for the words: a shape's name with hyphens for
// spaces, which every row keeps (in its word or its alias), ignoring case.
TEST(Readme, ListsEveryShapeAndItsWord) {
  const std::string readme = ReadSource("README.md");
  const size_t start = readme.find(std::to_string(shapeCount) + " shapes: ");
  ASSERT_NE(start, std::string::npos) << "no sentence \"" << shapeCount << " shapes: ...\"";
  const std::string sentence =
      std::regex_replace(readme.substr(start, readme.find(". ", start) - start), std::regex("\\s+"), " ");
  for (const TShapeRow& row : shapeTable) {
    EXPECT_NE(sentence.find(row.label), std::string::npos) << row.label;
    std::string word = row.label;
    for (char& c : word) c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(word == row.word || (row.alias && word == row.alias)) << row.label;
  }
  EXPECT_NE(std::regex_replace(readme, std::regex("\\s+"), " ").find("`--shape` takes a shape's name with hyphens for spaces"),
            std::string::npos);
}
