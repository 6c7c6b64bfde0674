#pragma once

#include <memory>

#include "bake/baker.h"
#include "bake/pictures/svg_copies.h"

namespace dawdle::bake::svg {

class File;

/// An element with an id: a picture, a drawing, a paint or a filter.
struct Definition {
    const File* file = nullptr;
    pugi::xml_node element;
    std::string name;
    Scope scope; ///< of one member of a family of pictures
};

/// A source file with its definitions indexed.
class File {
public:
    File(std::string path, Bytes source);

    const std::string& Path() const { return path; }
    const Scope& Params() const { return params; }
    const std::vector<Definition>& Pictures() const { return pictures; }
    /// Of several with that id, the one in the same top-level element as `near`, else the first outside any picture.
    const Definition* Find(std::string_view id, pugi::xml_node near = {}) const;

    /// Runs `work`, giving whatever it throws this file and the element's line.
    template <class Work>
    auto At(pugi::xml_node element, Work work) const {
        try {
            return work();
        } catch (const Fault&) {
            throw;
        } catch (const std::exception& error) {
            throw Fault(path, LineAt(element.offset_debug()), error.what());
        }
    }

private:
    struct Fault : ContentError {
        using ContentError::ContentError;
    };
    int LineAt(std::ptrdiff_t offset) const;
    void AddPictures(pugi::xml_node element);

    std::string path;
    Bytes source;
    pugi::xml_document document;
    Scope params;
    std::vector<Definition> pictures;
    std::multimap<std::string, Definition, std::less<>> definitions;
};

/// The files that one bake reads.
class Library {
public:
    explicit Library(BakeJob& job);

    const File& Own() { return Open(job.Path()); }
    /// "id" or "#id" in that file or else in the shared look, or "other.svg#id". Null when there is none.
    const Definition* Find(std::string_view reference, const File& from, pugi::xml_node near);

private:
    const File& Open(const std::string& path);

    BakeJob& job;
    std::map<std::string, std::unique_ptr<File>> files;
};

} // namespace dawdle::bake::svg
