#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"
#include "engine/core/registry.h"

namespace dawdle {

/// A baked file, as an asset's `Load` gets it.
struct AssetFile {
    std::string name; ///< such as "toys/bubble_wrap/sheet.picture"
    Bytes bytes;
};

/// One kind of asset, known by the extension of its baked files.
struct AssetKind {
    std::string_view extension;
    bool isDocument = false; ///< written in "<extension>s.yaml" files and baked as it stands
    std::shared_ptr<void> (*load)(const AssetFile& file) = nullptr;
};

/// The shared state behind the handles to one asset.
class AssetSlot {
public:
    /// By path under content/, without the extension.
    static std::shared_ptr<AssetSlot> Named(std::string_view path, std::string_view extension);
    /// By the name that a content file wrote; throws when there is no such asset.
    static std::shared_ptr<AssetSlot> Written(const Value& name, std::string_view extension);
    static std::shared_ptr<AssetSlot> Made(std::shared_ptr<void> data, std::string name);

    /// Null when it cannot be loaded, which is logged once.
    const std::shared_ptr<void>& Data() {
        used = true;
        if (!data) Load();
        return data;
    }
    [[noreturn]] static void ThrowMissing(const AssetSlot* slot);

    std::string path;
    std::string name; ///< the path's last segment

private:
    friend class AssetCache;
    void Load();

    std::string_view extension;
    std::shared_ptr<void> data;
    std::weak_ptr<void> released; ///< found again while someone still shares it
    bool used = false, failed = false;
};

/// A handle to a picture, sound, model or other piece of content, loaded when first used.
/// Loaded assets may be let go between frames and loaded again: keep the handle or `Share()`, never the pointer.
template <class T>
class Asset {
public:
    using AssetOf = T;

    Asset() = default;
    Asset(std::nullptr_t) {}
    /// By path under content/, without an extension: "common/tap".
    explicit Asset(std::string_view path) : slot(AssetSlot::Named(path, T::kExtension)) {}
    /// One made in code; it lives as long as its handles.
    Asset(std::shared_ptr<T> made, std::string name = {}) : slot(AssetSlot::Made(std::move(made), std::move(name))) {}
    explicit Asset(std::shared_ptr<AssetSlot> slot) : slot(std::move(slot)) {}

    /// Null for an empty handle, and for a missing or damaged asset.
    T* get() const { return slot ? static_cast<T*>(slot->Data().get()) : nullptr; }
    std::shared_ptr<T> Share() const { return slot ? std::static_pointer_cast<T>(slot->Data()) : nullptr; }
    T* operator->() const {
        T* loaded = get();
        if (!loaded) AssetSlot::ThrowMissing(slot.get());
        return loaded;
    }
    T& operator*() const { return *operator->(); }
    /// Whether it names anything; nothing is loaded to tell.
    explicit operator bool() const { return slot != nullptr; }
    std::string Name() const { return slot ? slot->name : std::string(); }
    std::string Path() const { return slot ? slot->path : std::string(); }
    bool operator==(const Asset&) const = default;

private:
    std::shared_ptr<AssetSlot> slot;
};

template <class T>
concept BinaryAsset = requires(const AssetFile& file) { T::Load(file); };

/// A name, looked up in the file's folder, its parents and common/; a document may also be written in place.
template <class T>
void ReadValue(const Value& value, Asset<T>& out, const ReadContext& context) {
    if (value.IsNull()) {
        out = {};
        return;
    }
    if constexpr (!BinaryAsset<T>) {
        if (value.IsMap()) {
            auto made = std::make_shared<T>();
            ReadValue(value, *made, context);
            out = Asset<T>(std::move(made));
            return;
        }
    }
    out = Asset<T>(AssetSlot::Written(value, T::kExtension));
}

template <class T>
Value WriteValue(const Asset<T>& asset) {
    return asset ? Value(asset.Name()) : Value();
}

namespace detail {
bool RegisterAssetKind(AssetKind kind);

template <class T>
std::shared_ptr<void> LoadAsset(const AssetFile& file) {
    if constexpr (BinaryAsset<T>) {
        return T::Load(file);
    } else {
        auto made = std::make_shared<T>();
        ReadValue(Value::Decode(file.bytes), *made, ReadContext{});
        return made;
    }
}
} // namespace detail

/// In the asset's source file. The class has a `kExtension`, and either `static std::shared_ptr<T> Load(const
/// AssetFile&)`, or `FIELDS` or a `ReadValue` overload, which makes it a document.
#define REGISTER_ASSET(Class)                                                                                      \
    [[maybe_unused]] static const bool DAWDLE_JOIN(registered, __COUNTER__) = ::dawdle::detail::RegisterAssetKind( \
        {Class::kExtension, !::dawdle::BinaryAsset<Class>, ::dawdle::detail::LoadAsset<Class>})

} // namespace dawdle
