#pragma once

#include <string>
#include <utility>

#include "engine/scene/field_builder.h"
#include "engine/scene/field_type.h"

namespace engine {

// What a record's registration describes its fields with: each field by
// name, with an optional default. Required(), Range() and AssetPath() mark
// the field declared just before, as for components; Tooltip() gives it the
// text the inspector shows over it.
template <class R>
class RecordDescriptor {
public:
    explicit RecordDescriptor(FieldType& type) : type_(type) {}

    template <class M, class C>
    RecordDescriptor& Field(std::string name, M C::*member) {
        type_.fields.push_back(MakeField<R>(std::move(name), member));
        return *this;
    }
    template <class M, class C, class D>
    RecordDescriptor& Field(std::string name, M C::*member, D defaultValue) {
        type_.fields.push_back(MakeField<R>(std::move(name), member, std::move(defaultValue)));
        return *this;
    }
    // The tooltip the inspector shows over the field declared just before.
    RecordDescriptor& Tooltip(std::string text) {
        type_.fields.back().editor.tooltip = std::move(text);
        return *this;
    }
    RecordDescriptor& Required() {
        type_.fields.back().MarkRequired();
        return *this;
    }
    RecordDescriptor& Range(double low, double high) {
        type_.fields.back().SetRange(low, high);
        return *this;
    }
    RecordDescriptor& AssetPath() {
        type_.fields.back().MarkAssetPath();
        return *this;
    }

private:
    FieldType& type_;
};

}  // namespace engine
