#pragma once

#include <memory>
#include <string>

#include "bubble/data/level_data.h"

namespace dawdle {

/// Loads and keeps the one shared object of type `T`, in the variant (data set) that a postfix names.
/// Whatever cannot be loaded is logged and comes back as null.
template <class T>
class DataContainer {
public:
    /// Loaded on first use.
    static const std::shared_ptr<T>& Data();
    /// Does not reload.
    static void SetPostfix(const std::string& pf);
    static const std::string& GetPostfix() { return postfix; }
    static void Reload();
    /// From the resource "Data.Root.<postfix>.bin"; the shared object stays as it is.
    static std::shared_ptr<T> LoadBinary();

    // For the level tools.
    /// Replaces the shared object.
    static void LoadBinaryFromFile(const std::string& fn);
    /// From JSON texts; a new `T` when they are missing.
    static std::shared_ptr<T> Load();
    static void Save(const std::shared_ptr<T>& target);
    /// Into Data/Resources in the data folder.
    static void SaveBinary(const std::shared_ptr<T>& target);

private:
    static std::string NameWithPostfix();

    static inline std::shared_ptr<T> instance;
    static inline std::string postfix;
};

/// The level tree: `Root::Data()`.
class Root : public DataContainer<Data::Root> {};

/// A package's neighbours in the level tree; null at its ends.
namespace PackageInfo {

std::shared_ptr<Data::Package> NextPackage(const Data::Package& package);
std::shared_ptr<Data::Package> PrevPackage(const Data::Package& package);

} // namespace PackageInfo
} // namespace dawdle
