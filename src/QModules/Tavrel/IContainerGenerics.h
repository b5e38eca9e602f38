/*
 * Builds a page's typed controls in two layers: an untyped component from one of the builder's
 * virtual factory operations, and a typed object that is handed that component and then set up
 * through Init. The enumeration dropdowns add only a list of values and go on to the list
 * overloads. Each local shared pointer ends with its call, so the returned reference stays valid
 * only if the setup calls leave another owner behind.
 */
#pragma once

// The template operations of IContainer; included at the end of IContainer.h.

#include <algorithm>
#include <type_traits>

#include "QModules/Tavrel/DefaultDropdown.h"
#include "QModules/Tavrel/DefaultLabelWithValue.h"
#include "QModules/Tavrel/DefaultShowForEach.h"
#include "QModules/Tavrel/IContainer.h"

namespace Tavrel {

namespace detail {

// Every value of the enumeration in ascending order of value.
template <engine::NamedEnum T>
std::shared_ptr<std::vector<T>> EnumValues() {
    auto values = std::make_shared<std::vector<T>>();
    for (const auto& entry : engine::EnumTable<T>()) {
        values->push_back(entry.value);
    }
    using Underlying = std::underlying_type_t<T>;
    // Compares the underlying numbers, so entries 4, -1 and 2 come out as -1, 2 and 4. Entries
    // that share a value all stay, in table order.
    std::stable_sort(values->begin(), values->end(),
                     [](T a, T b) { return static_cast<Underlying>(a) < static_cast<Underlying>(b); });
    return values;
}

}  // namespace detail

template <typename T>
ILabelWithValue<T>& IContainer::LabelValue(const std::string& key, T value) {
    auto label = std::make_shared<DefaultLabelWithValue<T>>();
    label->SetRealLabel(NewLabelWithValue());
    label->Init(key, std::move(value));
    return *label;
}

template <typename T>
ILabelWithValue<T>& IContainer::LabelValue(const std::string& key, std::function<T()> getter) {
    auto label = std::make_shared<DefaultLabelWithValue<T>>();
    label->SetRealLabel(NewLabelWithValue());
    label->Init(key, std::move(getter));
    return *label;
}

template <typename T>
IDropdown<T>& IContainer::Dropdown(T value) {
    // The list is new for each call, so two dropdowns over the same enumeration share no options.
    return Dropdown<T>(std::move(value), detail::EnumValues<T>());
}

template <typename T>
IDropdown<T>& IContainer::Dropdown(std::function<T()> getter) {
    return Dropdown<T>(std::move(getter), detail::EnumValues<T>());
}

template <typename T>
IDropdown<T>& IContainer::Dropdown(T value, List<T> options) {
    auto dropdown = std::make_shared<DefaultDropdown<T>>();
    dropdown->SetRealDropdown(NewDropdown());
    dropdown->Init(std::move(value), std::move(options));
    return *dropdown;
}

template <typename T>
IDropdown<T>& IContainer::Dropdown(std::function<T()> getter, List<T> options) {
    auto dropdown = std::make_shared<DefaultDropdown<T>>();
    dropdown->SetRealDropdown(NewDropdown());
    dropdown->Init(std::move(getter), std::move(options));
    return *dropdown;
}

template <typename T>
IShowForEach<T>& IContainer::ShowForEach(List<T> items, ItemConstructor<T> sectionConstructor, bool withBackground) {
    auto blocks = std::make_shared<DefaultShowForEach<T>>();
    // The callbacks component and the parent container go in before Init, so both are in place
    // when it receives the items.
    blocks->SetVisualElement(NewCustomCallbacks());
    blocks->SetContainer(*this);
    blocks->Init(std::move(items), std::move(sectionConstructor), withBackground);
    return *blocks;
}

}  // namespace Tavrel
