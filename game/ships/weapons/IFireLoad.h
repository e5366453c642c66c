#pragma once

// A weapon that drops or fires a load on command and then reloads (an aircraft's bomb bay).
class IFireLoad {
public:
    virtual ~IFireLoad() = default;
    virtual void Use() = 0;
    virtual bool IsReloading() const = 0;
    virtual bool IsFiring() const = 0;

protected:
    IFireLoad() = default;
    IFireLoad(const IFireLoad&) = default;
    IFireLoad& operator=(const IFireLoad&) = default;
};
