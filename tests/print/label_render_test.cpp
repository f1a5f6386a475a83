// Labels printed through the invoke tool and rendered back to pixels by an independent ZPL
// renderer (zpl-renderer-js under Node): every dot must equal the thresholded picture.

#include "quorvel/shell/process.hpp"
#include "support/invoke_tool.hpp"
#include "support/label_pictures.hpp"
#include "support/print_sandbox.hpp"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <memory>

namespace quorvel {
namespace {

using json = nlohmann::ordered_json;
using namespace print_testing;

// Picture and label sizes are kept apart because the cases differ in how the two relate: equal,
// smaller or larger.
struct RenderCase {
    const char* what;
    RgbaPicture picture;
    std::uint32_t label_width, label_height;
};

struct Rendered {
    int width = 0, height = 0;
    std::vector<std::uint8_t> grey;
};

// Asks the decoder for one channel, so grey holds one byte per dot, row by row. The pixels belong
// to stb and must go back through stbi_image_free, which the pointer's deleter does. If decoding
// fails the pointer is null and grey stays empty.
Rendered load_png(const std::filesystem::path& path) {
    const std::string bytes = read_file(path);
    Rendered r;
    int channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &r.width,
                              &r.height, &channels, 1),
        stbi_image_free);
    if (pixels) r.grey.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(r.width) * r.height);
    return r;
}

// Runs in three passes: print every case and save its program, render all programs in one Node
// run, then compare dot by dot. The position of a case in the list ties its label file, its PNG
// and its picture together.
TEST(LabelRender, PrintedLabelsRenderBackToTheThresholdedPicture) {
    PrintSandbox sandbox;
    // The printer below is not a network one, so its job goes to localhost and not to its address.
    sandbox.add_share("localhost", "Zebra");
    const json printer = {{"id", "USB001"},   {"name", "Zebra"},    {"shareName", nullptr},
                          {"isShared", true}, {"isNetwork", false}, {"address", "KIOSK-1"}};
    std::vector<RenderCase> cases;
    cases.push_back({"page label", label_picture(560, 280), 560, 280});
    // A width of 37 needs 5 bytes a row with 3 padding bits, and the origin falls at (561 - 37) /
    // 2 = 262 by (281 - 13) / 2 = 134.
    cases.push_back({"odd sizes", label_picture(37, 13), 561, 281});
    // The origin is 0,0 here and the label shows only the first 560 by 280 dots, so the rest of
    // the picture is not compared.
    cases.push_back({"larger than the label", label_picture(600, 300), 560, 280});
    cases.push_back({"transparent pixels", label_picture(560, 280, true), 560, 280});

    json jobs = json::array();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        const auto r = invoke("print_zpl", {{"printer", printer},
                                            {"base64Image", base64_of(png_of(c.picture))},
                                            {"labelWidth", c.label_width},
                                            {"labelHeight", c.label_height}});
        ASSERT_EQ(r.status, 0) << c.what << ": " << r.err;
        const auto received = sandbox.jobs("localhost", "Zebra");
        // The sandbox keeps earlier jobs, so after case i there must be i + 1 of them; a label
        // sent twice or not at all stops the test here.
        ASSERT_EQ(received.size(), i + 1);
        // The newest job is the one that is not yet on the list.
        std::string program;
        for (const auto& job : received) {
            bool known = false;
            // Jobs are told apart by content, not by order. This needs each case to give a
            // different program: with two equal ones, nothing would count as new and program would
            // stay empty.
            for (const auto& j : jobs) known = known || read_file(j["zpl"].get<std::string>()) == job;
            if (!known) program = job;
        }
        const auto zpl = sandbox.root() / ("label" + std::to_string(i) + ".zpl");
        write_file(zpl, program);
        jobs.push_back({{"zpl", zpl.string()},
                        {"png", (sandbox.root() / ("label" + std::to_string(i) + ".png")).string()},
                        {"width", c.label_width},
                        {"height", c.label_height}});
    }
    const auto job_file = sandbox.root() / "jobs.json";
    write_file(job_file, jobs.dump());
    auto run = shell::process::run("node", {std::string(QUORVEL_RENDERER_DIR) + "/render.mjs", job_file.string()},
                                   shell::process::Limits{std::chrono::minutes(3), 256u << 20});
    // The result may also be something other than a finished run, and std::get would throw on
    // that, so the kind is checked first.
    ASSERT_TRUE(std::holds_alternative<shell::process::Finished>(run));
    const auto& done = std::get<shell::process::Finished>(run);
    ASSERT_TRUE(done.status.success()) << done.out << done.err;

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        const Rendered image = load_png(jobs[i]["png"].get<std::string>());
        ASSERT_EQ(image.width, static_cast<int>(c.label_width)) << c.what;
        ASSERT_EQ(image.height, static_cast<int>(c.label_height)) << c.what;
        const auto dots = expected_dots(c.picture);
        // The origin is worked out again here, apart from the program under test. The subtraction
        // must be signed: (560 - 600) / 2 is -20, which becomes 0, where an unsigned value would
        // wrap to a huge one.
        const long x0 = std::max<long>((static_cast<long>(c.label_width) - c.picture.width) / 2, 0);
        const long y0 = std::max<long>((static_cast<long>(c.label_height) - c.picture.height) / 2, 0);
        std::size_t wrong = 0, black = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const long px = x - x0, py = y - y0;
                // Dots outside the picture are expected white, so stray black in the margins
                // counts as wrong too.
                const bool inside = px >= 0 && py >= 0 && px < static_cast<long>(c.picture.width) &&
                                    py < static_cast<long>(c.picture.height);
                const bool want =
                    inside && dots[static_cast<std::size_t>(py) * c.picture.width + static_cast<std::size_t>(px)];
                // Rendered dots are cut at the same 128 as the picture's grey values.
                const bool got = image.grey[static_cast<std::size_t>(y) * image.width + x] < 128;
                wrong += want != got;
                black += got;
            }
        }
        EXPECT_EQ(wrong, 0u) << c.what;
        // Without this a blank picture rendered as a blank label would pass with no dot wrong.
        EXPECT_GT(black, 0u) << c.what;
    }
}

}  // namespace
}  // namespace quorvel
