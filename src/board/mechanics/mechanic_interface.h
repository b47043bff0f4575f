#pragma once

namespace quillo {

class MechanicSpawnableAbstract;

/// A rule that acts once at the end of a turn, if something retained it during that turn.
class MechanicInterface {
public:
    virtual ~MechanicInterface() = default;

    virtual bool Retain() const = 0;
    virtual void retain() = 0;
    /// Acts, if it was retained.
    virtual void release() = 0;
    /// Forgets the elements that it tracks. They stay where they are.
    virtual void reset() = 0;

    /// Null for a mechanic that spawns nothing.
    virtual MechanicSpawnableAbstract* asSpawnable() { return nullptr; }
};

/// Keeps the flag between a mechanic's retain and its release, and calls a hook at each.
class MechanicAbstract : public MechanicInterface {
public:
    MechanicAbstract(const MechanicAbstract&) = delete;
    MechanicAbstract& operator=(const MechanicAbstract&) = delete;

    bool Retain() const final { return isRetained; }
    void retain() final {
        if (!isRetained) isRetained = onRetain();
    }
    void release() final {
        if (!isRetained) return;
        isRetained = false;
        onRelease();
    }

protected:
    MechanicAbstract() = default;

    /// Gives whether the mechanic wants to be released.
    virtual bool onRetain() { return true; }
    virtual void onRelease() {}

private:
    bool isRetained = false;
};

}  // namespace quillo
