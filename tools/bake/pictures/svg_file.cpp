/*
 * Parses a source file, indexes what can be referred to, expands its pictures and resolves
 * references between files. The constructor binds the file's params first, since picture ids and
 * copies may use them, and adds the pictures to the index last. Library keeps each opened file
 * behind a pointer, so the `this` held by a Definition stays valid as long as the Library lives.
 */
#include "bake/pictures/svg_file.h"

namespace dawdle::bake::svg {
namespace {

constexpr const char* kSharedLook = "common/look.svg";

// Gives the ancestor, or the element itself, that lies directly under the root; for the root or an
// empty node the result is empty.
pugi::xml_node TopLevel(pugi::xml_node element) {
    while (element && element.parent() != element.root().first_child()) element = element.parent();
    return element;
}

bool IsPicture(pugi::xml_node element) {
    return std::string_view(element.name()) == "picture";
}

} // namespace

File::File(std::string filePath, Bytes text) : path(std::move(filePath)), source(std::move(text)) {
    const auto parsed = document.load_buffer(source.data(), source.size());
    if (!parsed) throw Fault(path, LineAt(parsed.offset), parsed.description());
    const pugi::xml_node root = document.document_element();
    Dice dice(path);
    At(root, [&] { BindParams(root, params, dice); });

    // Pictures are left out here because their ids may hold variables; AddPictures works out the
    // final names.
    for (const auto& found : root.select_nodes(".//*[@id]")) {
        const std::string id = found.node().attribute("id").value();
        if (!IsPicture(found.node())) definitions.emplace(id, Definition{this, found.node(), id});
    }
    for (const pugi::xml_node element : root.children("picture")) At(element, [&] { AddPictures(element); });
    // Without picture elements the whole file can be one picture named after it: `ball.svg` gives
    // `ball`.
    if (pictures.empty() && (root.attribute("size") || root.attribute("viewBox"))) {
        pictures.push_back({this, root, std::filesystem::path(path).stem()});
    }
    for (const Definition& picture : pictures) definitions.emplace(picture.name, picture);
}

void File::AddPictures(pugi::xml_node element) {
    Dice dice(path);
    for (Copy& copy : CopiesOf(element, params, dice)) {
        const std::string name = Substitute(element.attribute("id").value(), copy.scope, dice);
        if (name.empty()) throw std::invalid_argument("a picture needs an id");
        // Copies of one element clash here unless their id varies, as in `gem$i`.
        if (std::ranges::count(pictures, name, &Definition::name))
            throw std::invalid_argument("two pictures are named " + name);
        pictures.push_back({this, element, name, std::move(copy.scope)});
    }
}

const Definition* File::Find(std::string_view id, pugi::xml_node near) const {
    const auto rank = [&](const Definition& each) {
        const pugi::xml_node top = TopLevel(each.element);
        if (top == each.element && top == TopLevel(near)) return 3; // nothing can be drawn with itself
        if (top == TopLevel(near)) return 0;
        return IsPicture(top) ? 2 : 1;
    };
    const Definition* best = nullptr;
    // The lowest rank wins, and the first indexed wins a tie. Rank 3 is still returned when
    // nothing else has the id.
    for (auto [at, end] = definitions.equal_range(id); at != end; ++at) {
        if (!best || rank(at->second) < rank(*best)) best = &at->second;
    }
    return best;
}

int File::LineAt(std::ptrdiff_t offset) const {
    return 1 +
           static_cast<int>(std::count(source.begin(), source.begin() + Clamp(offset, 0, std::ssize(source)), '\n'));
}

Library::Library(BakeJob& job) : job(job) {
    files[job.Path()] = std::make_unique<File>(job.Path(), job.Source());
}

const File& Library::Open(const std::string& path) {
    // A File that throws leaves its slot null, so the next call tries again.
    auto& file = files[path];
    if (!file) file = std::make_unique<File>(path, job.Read(path));
    return *file;
}

const Definition* Library::Find(std::string_view reference, const File& from, pugi::xml_node near) {
    const auto hash = reference.find('#');
    const auto id = reference.substr(hash == reference.npos ? 0 : hash + 1);
    if (hash != reference.npos && hash > 0) {
        // The path is looked up from the directory of the referring file, and such a reference
        // does not fall back on the shared look.
        const auto path =
            job.Locate(reference.substr(0, hash), std::filesystem::path(from.Path()).parent_path().string());
        return path.empty() ? nullptr : Open(path).Find(id);
    }
    const Definition* own = from.Find(id, near);
    // A picture may well be called "ball" or "shadow" and still use the shared paint or filter of that name.
    const bool wantsDrawing = hash == 0;
    const auto isServer = [](const Definition* found) {
        const std::string_view tag = found->element.name();
        return tag.ends_with("Gradient") || tag == "pattern" || tag == "filter";
    };
    if (own && (wantsDrawing ? own->element != TopLevel(near) : isServer(own))) return own;
    const Definition* shared = Open(kSharedLook).Find(id);
    // A definition turned down above still beats none: a clip path asked for by bare id is found
    // here if the shared look lacks that id.
    return shared ? shared : own;
}

} // namespace dawdle::bake::svg
