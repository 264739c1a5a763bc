/*
 * Sorts the elements read from the sources into frames, which share one sheet, and lone pictures
 * and fonts, which get files of their own. The frames go through Pack and end as a texture with a
 * JSON index; the lone elements are built in parallel. A sheet is cached on two levels, the
 * finished files and beneath them the pixels of its frames, so a change to one frame means packing
 * again but not redrawing the rest.
 */
#include "tools/picture/Sheet.h"

#include <set>

#include "tools/common/Error.h"
#include "tools/common/Json.h"
#include "tools/common/Parallel.h"
#include "tools/common/Text.h"
#include "tools/picture/Font.h"
#include "tools/picture/Packer.h"
#include "tools/picture/Typeface.h"

namespace assets {
namespace {

Json::Value SizeJson(int width, int height) {
    Json::Value size;
    size["w"] = width;
    size["h"] = height;
    return size;
}

Json::Value BoxJson(const Box& box) {
    Json::Value json = SizeJson(box.width, box.height);
    json["x"] = box.x;
    json["y"] = box.y;
    return json;
}

Json::Value FrameJson(const Frame& frame, const Box& place) {
    Json::Value json;
    json["filename"] = frame.name + ".png";
    // The size is the upright one, also when the frame is stored turned.
    json["frame"] = BoxJson({place.x, place.y, frame.box.width, frame.box.height});
    json["rotated"] = frame.rotated;
    // Together with the canvas size this records what trimming removed: a 40 by 20 box at (100,
    // 80) on a 960 by 640 canvas is enough to put the picture back in place.
    json["spriteSourceSize"] = BoxJson(frame.box);
    json["sourceSize"] = SizeJson(frame.canvasWidth, frame.canvasHeight);
    return json;
}

Files DrawSheet(const std::string& name, const std::vector<Frame>& frames, const Element& settings) {
    const Atlas atlas = Pack(frames, settings.Has("size") ? std::optional(settings.Pair("size")) : std::nullopt);
    Json::Value json;
    std::set<std::string> names;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Frame& frame = frames[i];
        // Equal pictures may share a place but not a name, as entries are told apart by their
        // filename.
        if (!names.insert(frame.name).second) throw SourceError(frame.place, frame.name + " is in the sheet twice");
        json["frames"].append(FrameJson(frame, atlas.places[i]));
    }
    json["meta"]["image"] = name + "-hd.png";
    json["meta"]["size"] = SizeJson(atlas.texture.Width(), atlas.texture.Height());
    return {{name + "-hd.png", atlas.texture.Png()}, {name + "-hd.json", JsonText(json)}};
}

Files BuildSheet(const std::string& name, const std::vector<Element>& frames, const Element& settings,
                 const Cache& cache) {
    // DrawSheet takes nothing but the size from the settings. If it comes to read more, that must
    // join the recipe, or a sheet made with other settings could be returned.
    std::string recipe = name + ' ' + settings.Get("size");
    for (const Element& frame : frames) recipe += Md5(frame.Xml());
    return cache.Get(recipe, [&] { return DrawSheet(name, DrawFrames(frames, cache), settings); });
}

Files BuildLone(const Element& source, const Cache& cache) {
    return Blaming(source.place, [&] {
        // The name stays in this key, because the cached files are named after it.
        return cache.Get(source.Xml(), [&]() -> Files {
            const std::string name = source.Get("name");
            if (source.tag == "font") return DrawFont(source);
            if (source.tag == "truetype") return {{name + ".ttf", ReadFile(typeface::FileOf(source.Get("font")))}};
            return {{name + "-hd.png", DrawFrame(source).pixels.Png()}};
        });
    });
}

}  // namespace

Files BuildPictures(const std::string& name, const std::vector<Path>& sources, const Kit& kit, const Cache& cache) {
    std::vector<Element> frames;
    std::vector<Element> lone;
    Element settings;
    for (const Path& source : sources) {
        for (Element& product : kit.Read(source)) {
            if (product.tag == "sheet") {
                // With several sheet elements the last one's settings hold; without frames they go
                // unused.
                settings = std::move(product);
            } else {
                (product.tag == "frame" ? frames : lone).push_back(std::move(product));
            }
        }
    }
    Files files = frames.empty() ? Files{} : BuildSheet(name, frames, settings, cache);
    for (Files& made : ParallelMap(lone, [&](const Element& source) { return BuildLone(source, cache); })) {
        AddFiles(files, std::move(made));
    }
    return files;
}

}  // namespace assets
