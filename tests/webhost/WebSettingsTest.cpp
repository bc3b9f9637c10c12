// The page's settings by name, in the words of its address.
#include <gtest/gtest.h>

#include <string>

#include "input/SettingTable.h"
#include "scene/Scene.h"
#include "scene/SpeedTable.h"
#include "webhost/WebSettings.h"

// Each row sets a value, checks which kind of change is reported and reads the setting back. The
// value read is the setting's standard word, not the one given: "hypercube" comes back as "cube"
// and "1" as "on".
TEST(WebSettings, EachValueTakenReadsBackAndReachesTheScene) {
  const struct {
    const char *name, *value, *readBack;
    TSettingChange change;
  } cases[] = {
      {"shape", "120-cell", "120-cell", TSettingChange::Shape}, {"shape", "cube", "cube", TSettingChange::Shape},
      {"shape", "hypercube", "cube", TSettingChange::Shape},    {"opaque", "off", "off", TSettingChange::Look},
      {"opaque", "1", "on", TSettingChange::Look},              {"3d", "on", "on", TSettingChange::Look},
      {"3d", "0", "off", TSettingChange::Look},                 {"speed", "0", "0", TSettingChange::Look},
      {"speed", "20", "20", TSettingChange::Look},
      {"colours", "depth", "depth", TSettingChange::Look},      {"colours", "kind", "kind", TSettingChange::Look},
      {"lineweight", "scaled", "scaled", TSettingChange::Look}, {"transparent", "on", "on", TSettingChange::Look},
      {"lineweight", "thin", "thin", TSettingChange::Look},     {"transparent", "off", "off", TSettingChange::Look},
  };
  // The kind reported depends on the setting, not on whether its value differs: "hypercube"
  // follows "cube", the same shape, and still reports Shape.
  for (const auto& c : cases) {
    EXPECT_EQ(SetWebSetting(c.name, c.value), c.change) << c.name << "=" << c.value;
    EXPECT_EQ(WebSettingValue(c.name), c.readBack) << c.name << "=" << c.value;
  }
  SetWebSetting("shape", "600-cell");
  EXPECT_EQ(scene.shape, 5);
  // Set directly, as there is no setting for the direction here. The speed stored in the scene is
  // the table's value times this sign.
  scene.direction = -1.0;
  SetWebSetting("speed", "11");
  EXPECT_EQ(scene.speedIndex, 11);
  EXPECT_DOUBLE_EQ(scene.speed, -SpeedTable[11]);  // a direction the B key reversed stays reversed
  // The scene is shared with other tests in this program, so the direction is put back.
  scene.direction = 1.0;
}

TEST(WebSettings, UnknownNamesAndValuesChangeNothing) {
  // Known values to compare with afterwards. Brick is shape 1 and the default cube is 0, so a
  // refusal that fell back to the default would be noticed.
  SetWebSetting("shape", "brick");
  SetWebSetting("opaque", "on");
  SetWebSetting("speed", "6");
  // Words must match in case, and a shape's number is not accepted for its word. Speeds must be
  // whole numbers from 0 to 20, so 21, -1 and 6.5 are refused, as is a number of many digits.
  // "colour" fails as a name, since the setting is called "colours".
  const struct {
    const char *name, *value;
  } cases[] = {{"shape", "Cube"}, {"shape", ""},        {"shape", "7"},    {"opaque", "yes"}, {"opaque", ""},
               {"3d", "true"},    {"speed", "21"},      {"speed", "-1"},   {"speed", "6.5"},  {"speed", ""},
               {"speed", "99999999"}, {"colour", "on"}, {"colours", "1"},
               {"colours", "Depth"}, {"lineweight", "thick"}, {"", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(SetWebSetting(c.name, c.value), TSettingChange::Refused) << c.name << "=" << c.value;
  }
  EXPECT_EQ(scene.shape, 1);
  EXPECT_TRUE(scene.opaque);
  EXPECT_EQ(scene.speedIndex, 6);
  EXPECT_EQ(WebSettingValue("colour"), "");
}

TEST(WebSettings, TheDescriptionNamesEveryRowAUserChoosesWithItsDefault) {
  const std::string json = WebSettingsJson();
  // Walking the table itself means that a row added later is checked without a change here.
  for (const TSettingRow& row : settingTable) {
    const bool offered = row.type != TSettingType::ShapeSwitch;  // the old cube switch is only read
    // The name is searched with its key and both quotes, so a longer name that contains it does
    // not count. The comparison works both ways: a row that is not offered must be absent.
    EXPECT_EQ(json.find("\"name\":\"" + std::string(row.storedName) + "\"") != std::string::npos, offered)
        << row.storedName;
    if (offered) {
      EXPECT_NE(WebSettingValue(row.storedName), "") << row.storedName;
    }
  }
  // These pieces are matched character by character, so the order of keys and the lack of spaces
  // in the JSON are part of what is checked.
  for (const char* part : {"\"name\":\"shape\"", "\"default\":\"cube\"", "{\"word\":\"120-cell\",\"label\":\"120-cell\"}",
                           "\"name\":\"opaque\"", "\"name\":\"3d\"", "\"name\":\"speed\"", "\"min\":0,\"max\":20",
                           "{\"word\":\"depth\",\"label\":\"depth\"}"}) {
    EXPECT_NE(json.find(part), std::string::npos) << part << " is not in " << json;
  }
}
