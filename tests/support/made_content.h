#pragma once

#include <memory>
#include <string>

#include "bake/templates/template_baker.h"
#include "engine/content/store.h"
#include "engine/content/templates.h"
#include "support/support.h"

// Resources made up by a test, which take the place of any real ones with the same paths.
namespace dawdle::test {

/// A content source of one file.
class MadeResource : public ContentSource {
public:
    MadeResource(const std::string& path, Bytes bytes) : bytes(std::move(bytes)) {
        index.assets.insert("made/" + path);
        index.resources[path] = "made/" + path;
    }
    const ContentIndex& Index() const override { return index; }
    std::optional<Bytes> Read(std::string_view) const override { return bytes; }

private:
    ContentIndex index;
    Bytes bytes;
};

inline void ProvideText(const std::string& path, std::string text) {
    Content::Mount(std::make_shared<MadeResource>(path + ".text", std::move(text)));
}

inline void ProvideDocument(const std::string& path, const std::string& extension, const std::string& yaml) {
    Content::Mount(
        std::make_shared<MadeResource>(path + "." + extension, bake::ParseYaml(yaml, "common/test.yaml").Encode()));
}

/// A path that starts with "scenes/" makes a scene.
inline void ProvideTemplate(const std::string& path, const std::string& yaml) {
    bake::BakeJob job(SourceFolder() + "/content", "common/test.yaml", yaml);
    Content::Mount(std::make_shared<MadeResource>(path + ".template", bake::ExpandTemplate(job).Encode()));
}

} // namespace dawdle::test
