/*
 * Parses the input as a translation file, formats each text with sample arguments and paints it in
 * a label. The engine and label are shared by all runs, and setText() replaces the text each time.
 * Input that yields no strings is refused; an exception from parsing, formatting or painting
 * leaves run().
 */
#include "core/localization/composite_format.h"
#include "core/localization/string_table.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "engine/ui/label.h"
#include "fuzz/fuzz_target.h"

namespace quillo::fuzz {
namespace {

/// Reads a translation file, fills in its texts and shows them in a label.
class TranslationTarget final : public Target {
public:
    TranslationTarget() {
        label.node().setSize({600, 200});
        label.setStyle({.richText = true});
    }

    /// Pieces of the real files: a whole one would take too long to show.
    std::vector<std::string> seeds() override {
        constexpr std::size_t kPieceBytes = 500;
        constexpr std::size_t kStride = 8 * kPieceBytes;
        std::vector<std::string> pieces{
            "msgctxt \"a\"\nmsgid \"\"\nmsgstr \"<color=#ff0000>{0}</color>\\n\"\n\"<quad size=40 width=1 /> {{1}} "
            "宝石\"\n"};
        for (const std::string& file : builtFiles("Localization", ".txt")) {
            // With a stride of 4000 and pieces of 500 bytes, at most about an eighth of a file is
            // taken. A search that starts past the end gives npos and ends the loop.
            for (auto at = file.find("msgctxt"); at != file.npos; at = file.find("msgctxt", at + kStride)) {
                // The cut ignores entries and characters, so a piece may stop in the middle of
                // either.
                pieces.push_back(file.substr(at, kPieceBytes));
            }
        }
        return pieces;
    }

    bool run(const std::string& input) override {
        const StringTable strings = ParseStrings(input, "xx");
        for (const auto& [key, text] : strings) {
            label.setText(formatText(text, 12, "Ann"));
            showFrames(0, 0);
        }
        return !strings.empty();
    }

private:
    engine::Engine runner{{engine::buildFolder() + "/resources"}, 1};
    // Must stay below the engine, since its initializer needs the stage that the engine provides.
    engine::Label& label = engine::stage().root().createChild("Label").add<engine::Label>();
};

}  // namespace

std::unique_ptr<Target> makeTranslationTarget() {
    return std::make_unique<TranslationTarget>();
}

}  // namespace quillo::fuzz
