#pragma once

#include "ui/kit/ListView.hpp"
#include "ui/widgets/AssetButton.hpp"

namespace Deepcall {

/// The strip of bags alone.
class ContainerList : public Component {
public:
    using OnSelectContainer = std::function<void(std::int64_t container_id_)>;

    /// Appends a cell per bag to a strip; each carries its bag's id.
    static std::vector<AssetButton*> AddBagCells(ListView& strip_);

    Ref<ListView> pList;
    Ref<Text> pTextTitle;
    /// 0 for none.
    std::int64_t pSelectedContainerId = 0;

    /// Selects the first bag, which runs the callback.
    void Redraw(std::string ini_title_, OnSelectContainer callback_);
    void Clear();
    void SelectContainer(const AssetButton& cell_, std::int64_t id_);

private:
    OnSelectContainer mOnSelectContainer;
};

} // namespace Deepcall
