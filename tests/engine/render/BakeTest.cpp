/// The art baker, run on small sheets and read back as the game reads them.
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/render/ArtLibrary.h"

namespace ragtag {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Runs the real baker as a separate program through the shell, so it has to be built first. Each
// test works in a folder named after the process, which keeps runs side by side apart, and removes
// it afterwards.
class BakeTest : public testing::Test {
protected:
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }

    /// Bakes "ui/sheet" with the variant "red", at half and whole size, and returns what the baker complained
    /// of.
    std::string Bake(const std::string& content, const std::string& redSkin = "") {
        std::ofstream(folder / "sheet.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-50 -50 500 500'>\n"
            << content << "</svg>";
        std::ofstream(folder / "sheet.red.css") << redSkin;
        const std::string command = fmt::format(
            "cd '{}' && '{}' sheet sheet.svg --name ui/sheet --skins sheet.red.css --heights 540 1080 "
            "-o baked 2>errors",
            folder.string(), AssetPath("../../bin/bake"));
        const bool succeeded = std::system(command.c_str()) == 0;
        std::string errors;
        std::getline(std::ifstream(folder / "errors"), errors);
        // Failure and a message must go together: neither a silent failure nor a complaint on
        // success passes. Only the first line of the errors is read.
        EXPECT_EQ(succeeded, errors.empty());
        // Replaces the library of an earlier bake, so sprites taken from that one must not be used
        // any more. After a failed bake the old library stays.
        if (succeeded) library.emplace(folder / "baked");
        return errors;
    }

    const Sprite& Baked(const std::string& name) const { return library->Sprites().at(name); }
    // Pixels lie row by row: in a 4 by 4 image the middle is 2 * 4 + 2 = 10. The value reads as
    // alpha, red, green, blue.
    std::uint32_t MiddlePixel(const Image& image) const {
        return library->ReadPixels(image).at(image.height / 2 * image.width + image.width / 2);
    }

    fs::path folder = fs::temp_directory_path() / fmt::format("ragtag-bake-{}", getpid());
    std::optional<ArtLibrary> library;
};

// The gradient shares the id of the box but must not become a sprite. On the sheet the green tile
// covers the middle of the box, so a blue pixel there shows that each was drawn alone.
TEST_F(BakeTest, EachSpriteIsBakedAloneAndTrimmedAboutItsPivot) {
    ASSERT_EQ(Bake("<defs><linearGradient id='box'/><filter id='blur' x='-1' y='-1' width='3' height='3'>"
                   "<feGaussianBlur stdDeviation='6'/></filter></defs>"
                   "<g id='box' transform='translate(100 200)' data-slice='1 2 3 4'>"
                   "<rect x='-10' y='-60' width='40' height='60' fill='#00f'/></g>"
                   "<g id='tile' transform='translate(90,140)' data-tile='50 30' data-density='2'>"
                   "<rect x='-9' y='-9' width='99' height='99' fill='#0f0'/></g>"
                   "<g id='glow' transform='translate(300 300)'><circle r='20' filter='url(#blur)'/></g>"),
              "");

    const Sprite& box = Baked("ui/sheet/box");
    // Relative to the pivot, with y turned upwards: the sheet's -60 to 0 becomes 0 to 60, and the
    // translation drops out.
    EXPECT_EQ(box.bounds, (Rect{{-10, 0}, {30, 60}}));
    EXPECT_EQ(box.slice.bottom, 4);
    EXPECT_EQ(box.images.back().width, 40);
    for (const Image& image : box.images) EXPECT_EQ(MiddlePixel(image), 0xFF0000FF);

    const Sprite& tile = Baked("ui/sheet/tile");
    EXPECT_EQ(tile.bounds, (Rect{{0, -30}, {50, 0}}));
    // 50 units at a density of 2. The green rectangle reaches past the tile on all sides, which
    // makes the sprite opaque.
    EXPECT_EQ(tile.images.back().width, 100);
    EXPECT_TRUE(tile.isOpaque);

    // The circle alone is 40 wide, so anything above 60 must come from the blur around it.
    EXPECT_GT(Baked("ui/sheet/glow").Size().x, 60) << "the blur was cut off";
    EXPECT_FALSE(Baked("ui/sheet/glow").isOpaque);
}

TEST_F(BakeTest, ASkinRecoloursAndHidesPartsAndSharesTheRest) {
    ASSERT_EQ(Bake("<style>.coat{fill:#00f}</style><g id='coat'><circle class='coat' r='20'/></g>"
                   "<g id='hat'><circle class='hat' r='9'/></g><g id='boot'><circle r='12'/></g>",
                   ".coat{fill:#f00} g > .hat{display:none}"),
              "");

    EXPECT_EQ(MiddlePixel(Baked("ui/sheet/coat").images.back()), 0xFF0000FF);
    EXPECT_EQ(MiddlePixel(Baked("ui/sheet.red/coat").images.back()), 0xFFFF0000);
    // A hidden part keeps its entry, without images; a missing name would throw instead.
    EXPECT_TRUE(Baked("ui/sheet.red/hat").images.empty());
    // The skin does not touch the boot, so both variants must refer to the same stored image.
    EXPECT_EQ(Baked("ui/sheet.red/boot").images.back().id, Baked("ui/sheet/boot").images.back().id);
}

TEST_F(BakeTest, AMalformedSheetIsRefusedWithItsFileLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"<g id='a'>", "tag"},
        {"<g id='a' transform='translate(1 2) scale(2)'/>", "translate(x y)"},
        {"<g id='a' data-slice='1 2 3'/>", "data-slice"},
        {"<g id='a' data-density='0'/>", "data-density"},
        {"<g id='a'/><g id='a'/>", "second sprite"},
    };
    for (const auto& [content, reason] : cases) {
        EXPECT_THAT(Bake(content), testing::AllOf(HasSubstr("sheet.svg: line 2"), HasSubstr(reason)));
    }
}

TEST_F(BakeTest, ADamagedArtFileIsRefused) {
    ASSERT_EQ(Bake("<g id='a'><circle r='9'/></g>"), "");
    // The file still exists but ends after 50 bytes, so opening it must notice the cut.
    fs::resize_file(folder / "baked", 50);
    EXPECT_THROW(ArtLibrary(folder / "baked"), AssetError);
}

}  // namespace
}  // namespace ragtag
