// Runs the built vornix-render program as a user would.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class RenderTool : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("vornix-render-" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Exit status of the program with these arguments; its standard error goes to `errors`.
  int Run(const std::string& arguments) {
    const std::string command = "\"" + std::string(VORNIX_RENDER) + "\" " + arguments + " >" +
                                (folder / "out.txt").string() + " 2>" +
                                (folder / "err.txt").string();
    const int status = std::system(command.c_str());
    std::ifstream in(folder / "err.txt");
    std::stringstream text;
    text << in.rdbuf();
    errors = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path folder;
  std::string errors;
};

TEST_F(RenderTool, WritesTheChosenTicksAsRgbPngFiles) {
  const fs::path frames = folder / "frames";
  ASSERT_EQ(
      Run("--speed-index 0 --3d off --size 160x120 --ticks 3 --write 1,3 --out " + frames.string()),
      0)
      << errors;
  EXPECT_TRUE(fs::exists(frames / "frame-00001.png"));
  EXPECT_FALSE(fs::exists(frames / "frame-00002.png"));
  ASSERT_TRUE(fs::exists(frames / "frame-00003.png"));

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, (frames / "frame-00003.png").c_str()));
  EXPECT_EQ(image.width, 160u);
  EXPECT_EQ(image.height, 120u);
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
  // The still start position: black and the three greys of the lit faces, nothing else.
  std::set<int> colours;
  for (size_t i = 0; i < pixels.size(); i += 3) {
    colours.insert(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]);
  }
  EXPECT_EQ(colours, (std::set<int>{0, 0x7a7a7a, 0x9f9f9f, 0xe0e0e0}));
}

TEST_F(RenderTool, WireframeFramesHoldThePenColoursInRgbOrder) {
  ASSERT_EQ(
      Run("--wireframe --speed-index 0 --3d off --size 200x150 --ticks 1 --out " + folder.string()),
      0)
      << errors;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, (folder / "frame-00001.png").c_str()));
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
  std::set<int> colours;
  for (size_t i = 0; i < pixels.size(); i += 3) {
    colours.insert(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]);
  }
  EXPECT_EQ(colours, (std::set<int>{0, 0xffffff, 0xff0000, 0x0000b4}));
}

TEST_F(RenderTool, BadOptionsExitWithStatusTwoAndWriteNothing) {
  const fs::path frames = folder / "never";
  EXPECT_EQ(Run("--shape sphere --out " + frames.string()), 2);
  EXPECT_NE(errors.find("vornix-render: --shape: \"sphere\" is not cube, brick, simplex, 16-cell, 24-cell, 600-cell or 120-cell"),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find("usage: vornix-render"), std::string::npos);
  EXPECT_FALSE(fs::exists(frames));
}

TEST_F(RenderTool, AFolderThatCannotBeMadeExitsWithStatusOne) {
  std::ofstream(folder / "plain-file") << "x";
  EXPECT_EQ(Run("--ticks 1 --out " + (folder / "plain-file" / "frames").string()), 1);
  EXPECT_NE(errors.find("cannot make the folder"), std::string::npos) << errors;
}

}  // namespace
