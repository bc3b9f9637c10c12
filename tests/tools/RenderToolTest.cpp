// Runs the built vornix-render program as a user would.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test works in a folder of its own, named after the test, so tests of this fixture that run
// at the same time do not read each other's frames or messages.
class RenderTool : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("vornix-render-" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was killed leaves its folder behind; without this an old frame could satisfy a
    // check that a file exists.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Exit status of the program with these arguments; its standard error goes to `errors`.
  int Run(const std::string& arguments) {
    // The shell splits `arguments` into words just as a typed command line. Both redirections
    // overwrite their files, so a second Run in one test does not see the first one's messages.
    const std::string command = "\"" + std::string(VORNIX_RENDER) + "\" " + arguments + " >" +
                                (folder / "out.txt").string() + " 2>" +
                                (folder / "err.txt").string();
    const int status = std::system(command.c_str());
    std::ifstream in(folder / "err.txt");
    std::stringstream text;
    text << in.rdbuf();
    errors = text.str();
    // std::system gives a wait status, not the exit code, so the code has to be unpacked from it.
    // A program that died from a signal has no exit code and gives -1, which matches none of the
    // statuses the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The RGB pixels of the one frame of a still start position drawn with these options.
  struct TPicture {
    // The size stays zero when the frame could not be read; Colours() is then an empty set, and
    // Lit() and LitWidth() give 0.
    int width = 0, height = 0;
    std::vector<png_byte> rgb;
    int Colour(int x, int y) const {
      // Rows follow one another without padding, three bytes to a pixel: in a picture 200 wide,
      // pixel (3, 2) starts at (2 * 200 + 3) * 3 = 1209.
      const size_t i = (static_cast<size_t>(y) * width + x) * 3;
      // Red ends up in the highest byte, so the results compare directly with constants written as
      // 0xRRGGBB.
      return rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2];
    }
    std::set<int> Colours() const {
      std::set<int> all;
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) all.insert(Colour(x, y));
      }
      return all;
    }
    int Lit() const {
      int n = 0;
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) n += Colour(x, y) != 0;
      }
      return n;
    }
    int LitWidth() const {
      // Starting outside the picture on both sides lets the first lit pixel set both ends. A
      // picture with no lit pixel gives minus its width: -1 - 150 + 1 = -150.
      int left = width, right = -1;
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          if (Colour(x, y) != 0) left = std::min(left, x), right = std::max(right, x);
        }
      }
      return right - left + 1;
    }
  };
  // Draws one tick and decodes it into memory. The folder is emptied and used again by the next
  // call, so the picture returned must hold its own pixels for tests that compare several looks. A
  // failed run is reported but does not end the test.
  TPicture Still(const std::string& options) {
    const fs::path frames = folder / "still";
    // Otherwise a run that wrote nothing would be judged by the frame of the call before.
    fs::remove_all(frames);
    EXPECT_EQ(Run("--speed-index 0 --no-3d --ticks 1 --out " + frames.string() + " " + options), 0) << errors;
    // libpng's simplified reader requires a zeroed structure with the version set before the first
    // call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    TPicture picture;
    if (!png_image_begin_read_from_file(&image, (frames / "frame-00001.png").c_str())) return picture;
    // Opening the file fills in its own format, so the wanted one is set afterwards, and before
    // PNG_IMAGE_SIZE, which depends on it: 200x150 in RGB needs 90000 bytes.
    image.format = PNG_FORMAT_RGB;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr);
    return picture;
  }

  fs::path folder;
  std::string errors;
};

TEST_F(RenderTool, WritesTheChosenTicksAsRgbPngFiles) {
  const fs::path frames = folder / "frames";
  // Tick 2 still runs but is not written, and the files keep their tick's number: the second file
  // written is frame-00003, not frame-00002.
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

// Greys read the same with red and blue exchanged, so the opaque picture cannot show the channel
// order. These pens can: exchanged, 0xff0000 would read 0x0000ff and 0x0000b4 would read 0xb40000.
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

// Each look's options against the classic picture of the same size, for what the look must show.
TEST_F(RenderTool, EachLookShowsWhatItMust) {
  const std::set<int> pens{0xffffff, 0xff0000, 0x0000b4, 0xc8c8a0};
  const TPicture opaque = Still("--size 200x150"), wire = Still("--wireframe --size 200x150");
  // Faces over faces: many blends of the facets' hues, where opaque faces show three greys.
  EXPECT_EQ(opaque.Colours().size(), 4u);
  EXPECT_GT(Still("--transparent --size 200x150").Colours().size(), 12u);
  // No pen's colour, but a run of the ramp's.
  const std::set<int> depth = Still("--wireframe --colours depth --size 200x150").Colours();
  for (const int pen : pens) EXPECT_EQ(depth.count(pen), 0u) << std::hex << pen;
  EXPECT_GT(depth.size(), 10u);
  // The same width in a window twice as wide; stretched, twice the width.
  const int square = Still("--keep-proportions --size 150x150").LitWidth();
  EXPECT_EQ(Still("--keep-proportions --size 300x150").LitWidth(), square);
  // The factor is below 2 to leave room for rounding to whole pixels: a square picture lit 100
  // wide asks for more than 180 here.
  EXPECT_GT(Still("--size 300x150").LitWidth(), 1.8 * square);
  // The two cubes on one another: about half the lines.
  EXPECT_LT(Still("--wireframe --parallel-4d --size 200x150").Lit(), 0.7 * wire.Lit());
  EXPECT_NE(Still("--wireframe --parallel-3d --size 200x150").rgb, wire.rgb);
  // Twice as wide at 2160 rows.
  const int thin = Still("--wireframe --size 200x2160").Lit();
  // Lit() counts a pixel once however many lines cross it, so lines of double width light somewhat
  // less than twice as many.
  EXPECT_GT(Still("--wireframe --line-weight scaled --size 200x2160").Lit(), 1.7 * thin);
}

// The cross-section and the stereographic view with each way of drawing, for what each must show.
TEST_F(RenderTool, SectionsAndTheStereographicViewShowWhatTheyMust) {
  const int white = 0xffffff, red = 0xff0000, blue = 0x0000b4, pale = 0xc8c8a0, faint = 0x484848;
  const auto hues = [](const std::set<int>& colours) {
    int n = 0;
    for (const int c : colours) n += (c >> 16 & 0xff) != (c >> 8 & 0xff) || (c >> 8 & 0xff) != (c & 0xff);
    return n;
  };
  const struct {
    const char* options;
    std::set<int> required;  // colours that must be there
    std::set<int> allowed;   // when given, the only colours (with black)
    size_t fewestColours;
    int fewestHues;          // colours that are not greys
  } looks[] = {
      // The cut cells' hues in their shades, inside the faint frame, and no pen.
      {"--section --section-frame", {faint}, {}, 4, 2},
      {"--section", {}, {}, 3, 2},
      {"--section --wireframe --section-frame", {white, faint}, {0, white, blue, faint}, 3, 0},
      {"--section --wireframe", {white}, {0, white, blue}, 2, 0},
      {"--section --transparent", {}, {}, 6, 4},
      // Every corner of this cube lies as far from the 4D eye: one colour of the ramp.
      {"--section --wireframe --colours depth --section-frame", {faint}, {}, 3, 1},
      // Front and back pens only: no outline in this view.
      {"--stereographic --wireframe --shape 120-cell", {red, pale}, {0, red, pale}, 3, 0},
      {"--stereographic --shape 120-cell", {}, {}, 12, 4},
      {"--stereographic --transparent --shape 120-cell", {}, {}, 40, 20},
      {"--stereographic --wireframe --colours depth --shape 120-cell", {}, {}, 40, 20},
  };
  for (const auto& look : looks) {
    SCOPED_TRACE(look.options);
    const std::set<int> colours = Still(std::string(look.options) + " --size 200x150").Colours();
    for (const int c : look.required) EXPECT_EQ(colours.count(c), 1u) << std::hex << c;
    for (const int c : colours) {
      if (!look.allowed.empty()) EXPECT_EQ(look.allowed.count(c), 1u) << std::hex << c;
    }
    if (look.allowed.empty()) {
      for (const int pen : {white, red, blue, pale}) EXPECT_EQ(colours.count(pen), 0u) << std::hex << pen;
    }
    EXPECT_GE(colours.size(), look.fewestColours);
    EXPECT_GE(hues(colours), look.fewestHues);
  }
  // The faces of the cells facing the 4D eye stay near the middle; their edges' arcs reach out.
  EXPECT_LT(Still("--stereographic --shape 120-cell --size 200x150").LitWidth(),
            Still("--stereographic --wireframe --shape 120-cell --size 200x150").LitWidth());
}

TEST_F(RenderTool, BadOptionsExitWithStatusTwoAndWriteNothing) {
  const fs::path frames = folder / "never";
  EXPECT_EQ(Run("--shape sphere --out " + frames.string()), 2);
  EXPECT_NE(errors.find("vornix-render: --shape: \"sphere\" is not a shape word (--help lists them)"),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find("usage: vornix-render"), std::string::npos);
  EXPECT_FALSE(fs::exists(frames));
}

TEST_F(RenderTool, AFolderThatCannotBeMadeExitsWithStatusOne) {
  // A plain file where a parent folder is needed makes the creation fail whatever rights the user
  // has. The temporary stream closes at the end of this statement, so the file is there before the
  // program starts.
  std::ofstream(folder / "plain-file") << "x";
  EXPECT_EQ(Run("--ticks 1 --out " + (folder / "plain-file" / "frames").string()), 1);
  EXPECT_NE(errors.find("cannot make the folder"), std::string::npos) << errors;
}

}  // namespace
