#pragma once

namespace quillo {

class Board;
class MechanicSpawnableAbstract;

/// A rule that acts once at the end of a turn, if something retained it during that turn.
class MechanicInterface {
public:
    MechanicInterface(const MechanicInterface&) = delete;
    MechanicInterface& operator=(const MechanicInterface&) = delete;
    virtual ~MechanicInterface() = default;

    bool Retain() const { return isRetained; }
    void retain() {
        if (!isRetained) isRetained = onRetain();
    }
    void release() {
        if (!isRetained) return;
        isRetained = false;
        onRelease();
    }

    virtual MechanicSpawnableAbstract* asSpawnable() { return nullptr; }

protected:
    MechanicInterface() = default;

    /// Gives whether the mechanic wants to be released.
    virtual bool onRetain() { return true; }
    virtual void onRelease() {}

private:
    bool isRetained = false;
};

}  // namespace quillo
