#pragma once

#include "bake/pictures/svg_file.h"

namespace dawdle::bake::svg {

/// Writes one picture out as plain SVG: copies made, variables filled in, and every definition it needs brought along.
class Composer {
public:
    Composer(Library& library, std::string_view seed);

    void Add(const Definition& picture, const Scope& scope);
    /// Around all that was added.
    std::optional<Rect> Bounds() const;
    /// The document that shows `box`.
    std::string Finish(const Rect& box);

private:
    /// An element of a source file, with the variables in force there.
    struct Source {
        const File& file;
        pugi::xml_node element;
        const Scope& scope;
    };

    std::string Read(const Source& source, const char* attribute);
    void AddChildren(const Source& source, pugi::xml_node parent);
    void AddElement(const Source& source, pugi::xml_node parent);
    void AddCopy(const Source& source, const Copy& placement, bool filtered, pugi::xml_node parent);
    void AddContent(const Source& source, pugi::xml_node made);
    void AddUse(const Source& source, pugi::xml_node made);
    void AddTile(const Source& source, pugi::xml_node made);
    void CopyAttributes(const Source& source, pugi::xml_node made);
    std::string TransformOf(const Source& source, const Copy& placement);
    pugi::xml_node AddPaintLayers(const Source& source, pugi::xml_node made);
    pugi::xml_node AddFilters(const Source& source, pugi::xml_node made);

    const Definition& Find(const Source& source, const std::string& reference);
    Scope ScopeFor(const Definition& definition, const Source& user, const std::vector<std::string>& arguments);
    /// A fresh copy of a paint, filter, clip or mask among the document's definitions, without an id yet.
    pugi::xml_node Instantiate(const Source& user, std::string_view call);
    pugi::xml_node Gradient(const Call& call);
    std::string Paint(const Source& source, const std::string& paint);
    std::string Clip(const Source& source, std::string_view call);
    /// Gives the id of that definition, or drops it for an equal one that came before.
    std::string Keep(pugi::xml_node definition);

    void FitFilters();

    Library& library;
    Dice dice;
    pugi::xml_document document;
    pugi::xml_node definitions, body;
    std::map<std::string, std::string> kept;
    int depth = 0;
};

} // namespace dawdle::bake::svg
