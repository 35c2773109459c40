#pragma once
// Sizes its own rectangle to what its layout elements (a layout group, a text) ask for, per axis.
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class ContentSizeFitter : public UiBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return fit_[0]; }
    void setHorizontalFit(FitMode m) { fit_[0] = m; setDirty(); }
    FitMode verticalFit() const { return fit_[1]; }
    void setVerticalFit(FitMode m) { fit_[1] = m; setDirty(); }

    void setLayoutHorizontal() override { fitAlongAxis(0); }
    void setLayoutVertical() override { fitAlongAxis(1); }
    void setDirty();

    void onEnable() override;
    void onDisable() override;

private:
    void fitAlongAxis(int axis);
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
