#pragma once

#include <functional>
#include <memory>
#include <string>

#include "QModules/Tavrel/ILabelWithValue.h"
#include "QModules/Tavrel/UI/DefaultLabelWithValue.h"
#include "QModules/Tavrel/ValueText.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Tavrel {

// The value logic of a label with a key and a value of T. At start the key gains a ":" unless it
// ends with one, and the value (the getter's result, else the fixed value) is shown; every frame
// a getter's result that differs from the shown value replaces it.
template <typename T>
class DefaultLabelWithValue final : public ILabelWithValue<T>,
                                    public std::enable_shared_from_this<DefaultLabelWithValue<T>> {
public:
    void SetRealLabel(UI::DefaultLabelWithValue& component) {
        m_label = component.template GetRefAs<UI::DefaultLabelWithValue>();
        auto self = this->shared_from_this();
        component.onStart = [self] { self->OnStart(); };
        component.onUpdate = [self] { self->OnUpdate(); };
    }
    void Init(std::string key, T value) {
        m_key = std::move(key);
        m_value = std::move(value);
    }
    void Init(std::string key, std::function<T()> getter) {
        m_key = std::move(key);
        m_valueGetter = std::move(getter);
    }

    ILabelWithValue<T>& CustomNaming(std::function<std::string(const T&)> namingFunction) override {
        m_valueFunction = std::move(namingFunction);
        return *this;
    }

private:
    void OnStart() {
        if (m_key.empty() || m_key.back() != ':') {
            m_key += ":";
        }
        auto* component = m_label.Get();
        if (auto* key = component ? component->keyText.Get() : nullptr) {
            key->SetText(m_key);
        }
        if (m_valueGetter) {
            m_value = m_valueGetter();
        }
        ShowValue();
    }
    void OnUpdate() {
        if (!m_valueGetter) {
            return;
        }
        T value = m_valueGetter();
        if (value == m_value) {
            return;
        }
        m_value = std::move(value);
        ShowValue();
    }
    void ShowValue() {
        auto* component = m_label.Get();
        if (auto* text = component ? component->valueText.Get() : nullptr) {
            text->SetText(m_valueFunction(m_value));
        }
    }

    std::function<std::string(const T&)> m_valueFunction = [](const T& value) { return ValueText(value); };
    engine::Ref<UI::DefaultLabelWithValue> m_label;
    T m_value{};
    std::function<T()> m_valueGetter;
    std::string m_key = "?";
};

}  // namespace Tavrel
