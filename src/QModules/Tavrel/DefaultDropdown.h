#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QModules/Tavrel/IDropdown.h"
#include "QModules/Tavrel/UI/DefaultDropdown.h"
#include "QModules/Tavrel/ValueText.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"

namespace Tavrel {

// The value logic of a dropdown over options of T (equality is T's ==). The component it is given
// owns it through its callbacks; it holds the component weakly.
//
// - Start: builds the entries at the current value's index (the getter's result, else the
//   value), then handles a selection of the UI dropdown's index: a value not among the options
//   selects the first option and reports it.
// - Every frame: options changed in place since the last build (count or any element) are built
//   again, keeping the selected position; then a getter's result that differs from the value is
//   taken, selected and reported.
// - A selection at index i reports option i when it differs from the old value.
template <typename T>
class DefaultDropdown final : public IDropdown<T>, public std::enable_shared_from_this<DefaultDropdown<T>> {
public:
    using Options = std::shared_ptr<std::vector<T>>;

    void SetRealDropdown(UI::DefaultDropdown& component) {
        m_dropdown = component.template GetRefAs<UI::DefaultDropdown>();
        auto self = this->shared_from_this();
        component.onStart = [self] { self->OnStart(); };
        component.onUpdate = [self] { self->OnUpdate(); };
        component.onIndexChanged = [self](int32_t index) { self->OnIndexChanged(index); };
    }
    void Init(T value, Options options) {
        m_value = std::move(value);
        m_options = options ? std::move(options) : std::make_shared<std::vector<T>>();
    }
    void Init(std::function<T()> getter, Options options) {
        m_valueGetter = std::move(getter);
        m_value = m_valueGetter ? m_valueGetter() : T{};
        m_options = options ? std::move(options) : std::make_shared<std::vector<T>>();
    }

    IDropdown<T>& ProvideNewOptions(Options options) override {
        m_options = options ? std::move(options) : std::make_shared<std::vector<T>>();
        if (m_built) {
            const int32_t index = CurrentIndex();
            Build(index);
            OnIndexChanged(CurrentIndex());
        }
        return *this;
    }
    IDropdown<T>& CustomNaming(std::function<std::string(const T&)> namingFunction) override {
        m_namingFunction = std::move(namingFunction);
        return *this;
    }
    IDropdown<T>& OnValueChanged(std::function<void(const T&)> action) override {
        m_onChanged = std::move(action);
        return *this;
    }

    const T& Value() const { return m_value; }

private:
    int32_t IndexOf(const T& value) const {
        for (std::size_t i = 0; i < m_options->size(); ++i) {
            if ((*m_options)[i] == value) {
                return static_cast<int32_t>(i);
            }
        }
        return 0;
    }
    int32_t CurrentIndex() const {
        const auto* dropdown = Ui();
        return dropdown ? dropdown->Value() : 0;
    }
    engine::ui::Dropdown* Ui() const {
        const auto* component = m_dropdown.Get();
        return component ? component->dropdown.Get() : nullptr;
    }
    void Build(int32_t index) {
        m_cachedOptions = *m_options;
        m_built = true;
        std::vector<std::string> entries;
        entries.reserve(m_cachedOptions.size());
        for (const T& option : m_cachedOptions) {
            entries.push_back(m_namingFunction ? m_namingFunction(option) : ValueText(option));
        }
        const auto count = static_cast<int32_t>(entries.size());
        if (auto* dropdown = Ui()) {
            dropdown->SetOptions(std::move(entries));
            dropdown->SetValue(index < 0 || index >= count ? 0 : index);
        }
    }
    void OnIndexChanged(int32_t index) {
        if (index < 0 || static_cast<std::size_t>(index) >= m_options->size()) {
            return;
        }
        const T old = m_valueGetter ? m_valueGetter() : m_value;
        m_value = (*m_options)[static_cast<std::size_t>(index)];
        if (!(m_value == old)) {
            Report();
        }
    }
    void OnStart() {
        Build(IndexOf(m_valueGetter ? m_valueGetter() : m_value));
        OnIndexChanged(CurrentIndex());
    }
    void OnUpdate() {
        if (m_built && *m_options != m_cachedOptions) {
            Build(CurrentIndex());
            OnIndexChanged(CurrentIndex());
        }
        if (!m_valueGetter) {
            return;
        }
        T value = m_valueGetter();
        if (value == m_value) {
            return;
        }
        m_value = std::move(value);
        if (auto* dropdown = Ui()) {
            dropdown->SetValue(IndexOf(m_value));
        }
        Report();
    }
    void Report() {
        if (auto onChanged = m_onChanged) {
            onChanged(m_value);
        }
    }

    std::function<void(const T&)> m_onChanged;
    std::function<std::string(const T&)> m_namingFunction;
    engine::Ref<UI::DefaultDropdown> m_dropdown;
    T m_value{};
    std::function<T()> m_valueGetter;
    Options m_options = std::make_shared<std::vector<T>>();
    std::vector<T> m_cachedOptions;
    bool m_built = false;
};

}  // namespace Tavrel
