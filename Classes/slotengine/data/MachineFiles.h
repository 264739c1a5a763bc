#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TSYEngine/Objects/TSYBasicObject.h"
#include "TSYEngine/Textures/Leases.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"

// Reading a machine's folder. Its files were downloaded, so nothing in them is trusted.
namespace quorvel::machine_files {

inline constexpr char kSkinDefinition[] = "SkinDefinition.json";
inline constexpr char kSymbolDefinition[] = "SymbolDefinition.json";
inline constexpr char kMachineData[] = "machineData.json";
inline constexpr char kPaytableDefinition[] = "PaytableDefinition.json";

// The machine's folder in the documents folder, with a slash at its end.
std::string FolderOf(const std::string& machineId);

// None, and a log line, when the file is missing or is not a JSON object.
engine::Ref<engine::Dictionary> ReadJson(const std::string& path);

// The array under the key; an empty one when there is none.
const engine::Array& ListOf(const engine::Dictionary& dictionary, std::string_view key);
// The same, as dictionaries; anything else in it reads as an empty dictionary.
std::vector<const engine::Dictionary*> EntriesOf(const engine::Dictionary& dictionary, std::string_view key);

// A file name without its extension, "-hd" and "-ipad".
std::string BaseName(std::string_view file);
// The name under which a texture file of the folder is loaded.
std::string SheetName(const std::string& folder, std::string_view textureFile);

// Frame names recur from machine to machine, so the frames go with the lease.
tessaly::SheetLease LeaseSheet(const std::string& name);
// The sheets of a definition's "UsedTextures"; none when one of them cannot be read.
std::optional<std::vector<tessaly::SheetLease>> LeaseUsedTextures(const std::string& folder,
                                                                  const engine::Dictionary& definition);

// Gives the object the loaded texture of that name.
void UseTexture(tessaly::TSYBasicObject& object, const std::string& sheet);

}  // namespace quorvel::machine_files
