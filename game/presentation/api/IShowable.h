#pragma once

namespace Quorvale::InfoScreens::Api {

// Something that can be shown and hidden.
class IShowable {
public:
    virtual ~IShowable() = default;
    virtual bool IsShowing() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Quorvale::InfoScreens::Api
