// The page's settings by name, in the words of its address.
#include <gtest/gtest.h>

#include <string>

#include "input/SettingTable.h"
#include "scene/Scene.h"
#include "scene/SpeedTable.h"
#include "webhost/WebSettings.h"

// Reading back gives the one standard word for a value, whatever spelling was taken: hypercube and
// Cube both read as cube, 1 as on and 0 as off. The rows run in order on the same scene, and
// several settings are changed and then changed back, so a value that was merely left over would
// show.
TEST(WebSettings, EachValueTakenReadsBackAndReachesTheScene) {
  const struct {
    const char *name, *value, *readBack;
  } cases[] = {
      {"shape", "120-cell", "120-cell"}, {"shape", "cube", "cube"},
      {"shape", "hypercube", "cube"},    {"shape", "Cube", "cube"}, {"shape", "Simplex", "simplex"},    {"opaque", "off", "off"},
      {"opaque", "1", "on"},              {"3d", "on", "on"},
      {"3d", "0", "off"},                 {"speed", "0", "0"},
      {"speed", "20", "20"},
      {"colours", "depth", "depth"},      {"colours", "kind", "kind"},
      {"lineweight", "scaled", "scaled"}, {"transparent", "on", "on"},
      {"lineweight", "thin", "thin"},     {"transparent", "off", "off"},
      // Words in any case, as people write them.
      {"colours", "Depth", "depth"},      {"opaque", "OFF", "off"},
      {"lineweight", "Scaled", "scaled"}, {"shape", "120-CELL", "120-cell"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(SetWebSetting(c.name, c.value)) << c.name << "=" << c.value;
    EXPECT_EQ(WebSettingValue(c.name), c.readBack) << c.name << "=" << c.value;
  }
  SetWebSetting("shape", "600-cell");
  EXPECT_EQ(scene.shape, 5);
  // The speed in the scene carries the direction as its sign, so choosing index 11 while the
  // direction is -1 must store -SpeedTable[11], not the bare table entry.
  scene.direction = -1.0;
  SetWebSetting("speed", "11");
  EXPECT_EQ(scene.speedIndex, 11);
  EXPECT_DOUBLE_EQ(scene.speed, -SpeedTable[11]);  // a direction the B key reversed stays reversed
  // The scene outlives this test, so the direction is put back for those that follow.
  scene.direction = 1.0;
}

TEST(WebSettings, UnknownNamesAndValuesChangeNothing) {
  // Puts the scene in a known state first, so that the checks after the loop can tell whether a
  // refused value got through.
  SetWebSetting("shape", "brick");
  SetWebSetting("opaque", "on");
  SetWebSetting("speed", "6");
  // Shapes are taken by word alone, though the scene stores a number, so 7 is refused. A speed
  // must be a whole index from 0 to 20: 21, -1, 6.5 and the empty text all fail. An unknown name
  // fails whatever its value.
  const struct {
    const char *name, *value;
  } cases[] = {{"shape", "cub"}, {"shape", ""},        {"shape", "7"},    {"opaque", "yes"}, {"opaque", ""},
               {"3d", "true"},    {"speed", "21"},      {"speed", "-1"},   {"speed", "6.5"},  {"speed", ""},
               {"speed", "99999999"}, {"colour", "on"}, {"colours", "1"},
               {"lineweight", "thick"}, {"", ""}};
  for (const auto& c : cases) {
    EXPECT_FALSE(SetWebSetting(c.name, c.value)) << c.name << "=" << c.value;
  }
  EXPECT_EQ(scene.shape, 1);
  EXPECT_TRUE(scene.opaque);
  EXPECT_EQ(scene.speedIndex, 6);
  // An unknown name reads as empty text, which is how a caller tells it from a setting that is
  // there.
  EXPECT_EQ(WebSettingValue("colour"), "");
}

TEST(WebSettings, TheDescriptionNamesEveryRowAUserChoosesWithItsDefault) {
  // The description is searched as plain text, so the order of its keys and the absence of spaces
  // between them count as part of what is checked.
  const std::string json = WebSettingsJson();
  // Each by its command-line name, and by the stored name older addresses used.
  for (const TSettingRow& row : settingTable) {
    // The stored name has to follow the address name directly, which ties the two to the same
    // entry; searching for each alone could match two different ones.
    const std::string described = "\"name\":\"" + std::string(AddressName(row)) + "\",\"stored\":\"" + row.storedName + "\"";
    EXPECT_NE(json.find(described), std::string::npos) << described;
    EXPECT_NE(WebSettingValue(row.storedName), "") << row.storedName;
    // Either name must lead to the same setting, so an address written with stored names still
    // works.
    EXPECT_EQ(WebSettingValue(AddressName(row)), WebSettingValue(row.storedName)) << row.storedName;
  }
  for (const char* name : {"speed-index", "keep-proportions", "parallel-4d", "parallel-3d", "line-weight"}) {
    EXPECT_NE(json.find("\"name\":\"" + std::string(name) + "\""), std::string::npos) << name;
  }
  EXPECT_EQ(json.find("\"name\":\"cube\""), std::string::npos);  // the old cube switch is only read
  for (const char* part : {"\"name\":\"shape\"", "\"default\":\"cube\"", "{\"word\":\"120-cell\",\"label\":\"120-cell\",\"group\":\"120-cell family\"}",
                           "\"name\":\"opaque\"", "\"name\":\"3d\"", "\"name\":\"speed-index\"", "\"min\":0,\"max\":20",
                           "{\"word\":\"depth\",\"label\":\"by 4D depth\"}",
                           "\"name\":\"transparent\",\"stored\":\"transparent\",\"label\":\"See-through faces\"",
                           "\"needs\":\"opaque\"",
                           // The slider's ends: slow at the low end, fast at the high.
                           "\"min\":0,\"max\":20,\"low\":\"Slow\",\"high\":\"Fast\""}) {
    EXPECT_NE(json.find(part), std::string::npos) << part << " is not in " << json;
  }
}

TEST(WebSettings, ThePageShowsTrueProportionsAndScaledLinesByDefault) {
  const std::string json = WebSettingsJson();
  // Cuts out one setting's text, from its opening brace to the first closing one. For a setting
  // with a list of words that is the end of the first word, so the default must be written ahead
  // of the list to be found. An unknown name gives empty text, and the check then fails.
  const auto described = [&](const char* name) {
    const size_t at = json.find("{\"name\":\"" + std::string(name) + "\"");
    return at == std::string::npos ? std::string() : json.substr(at, json.find('}', at) - at);
  };
  // The first two defaults are the page's own and differ from the programs', so a change to either
  // side's defaults has to keep the two apart.
  const struct {
    const char *name, *part;
  } cases[] = {{"keep-proportions", "\"default\":\"on\""}, {"line-weight", "\"default\":\"scaled\""},
               // The rest are the programs' defaults.
               {"shape", "\"default\":\"cube\""},     {"opaque", "\"default\":\"on\""},
               {"parallel-4d", "\"default\":\"off\""}, {"speed-index", "\"default\":\"6\""},
               // The first speed of the table that moves.
               {"speed-index", "\"slowestMoving\":1"}};
  for (const auto& c : cases) {
    EXPECT_NE(described(c.name).find(c.part), std::string::npos) << c.part << " is not in " << described(c.name);
  }
}
