#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quillo::fuzz {

/// One kind of input from outside the program, and the game's way of taking it in. One is alive at a time.
class Target {
public:
    virtual ~Target() = default;

    /// Sound inputs to start from.
    virtual std::vector<std::string> seeds() = 0;
    /// Gives whether the game accepted the input. Anything that this throws is a fault.
    virtual bool run(const std::string& input) = 0;
};

std::unique_ptr<Target> makeLevelTarget();
std::unique_ptr<Target> makeTranslationTarget();
std::unique_ptr<Target> makeTemplateTarget();
std::unique_ptr<Target> makeBundleTarget();
std::unique_ptr<Target> makeRoomTarget();
std::unique_ptr<Target> makeLegacySaveTarget();
std::unique_ptr<Target> makeReplyTarget();

inline const std::map<std::string, std::unique_ptr<Target> (*)()> kTargets{
    {"level", makeLevelTarget},       {"translation", makeTranslationTarget},
    {"template", makeTemplateTarget}, {"bundle", makeBundleTarget},
    {"room", makeRoomTarget},         {"legacy_save", makeLegacySaveTarget},
    {"reply", makeReplyTarget},
};

std::string readFile(const std::string& path);
/// The contents of the built resources below a folder that have this extension, in order of name.
std::vector<std::string> builtFiles(const std::string& folder, const std::string& extension = ".json");

/// Runs frames, and lays out and paints the last of them as a window would.
void showFrames(int count, float secondsEach);

}  // namespace quillo::fuzz
