#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace quillo {

namespace engine {
class Image;
class Label;
class Slider;
}  // namespace engine

/// The loading screen that all scenes share. Each scene carries a copy of "prefab/loading-view"; the first one lives
/// for the rest of the run and the others destroy themselves. Until there is one, the operations do nothing.
class LoadingView final : public engine::Component {
public:
    /// It counts as visible from the start of fading in to the end of fading out, so it cannot be shown in the latter.
    static void SetVisible(bool value);
    static bool IsVisible();

    /// Only while the screen is visible. Showing the screen shows the bar too.
    static void SetProgressVisible(bool value);

    /// From 0 to 1. Every scene change sets it as it begins and as it ends, and downloads as they go.
    static void SetProgress(float progress);

    /// While one lives, a download reports the progress, and the scene changes do not: a room that is built and then
    /// waits for its bundle would otherwise show 100% and fall back to the download's share.
    class DownloadReports {
    public:
        DownloadReports() { ++downloadsReporting; }
        ~DownloadReports() { --downloadsReporting; }
        DownloadReports(const DownloadReports&) = delete;
        DownloadReports& operator=(const DownloadReports&) = delete;
    };

    void describe(engine::Fields& fields) override;

private:
    static inline engine::Handle<LoadingView> instance;
    static inline int downloadsReporting = 0;

    void onCreate() override;
    void onUpdate() override;
    engine::Routine fade(bool show);
    void setPartsActive(bool active);

    engine::Handle<engine::Image> backdrop;
    engine::Handle<engine::Image> paintRoller;
    engine::Handle<engine::Slider> ProgressBar;
    engine::Handle<engine::Label> ProgressStatus;
    engine::RoutineHandle fading;
    bool hiding = false;
    bool sceneBuilt = false;
};

}  // namespace quillo
