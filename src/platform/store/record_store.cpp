/*
 * Keeps a store's values as one JSON record in a RecordStorage. openRecordStore() reads and checks
 * the record, then builds a RecordStore from the result; from then on each commit writes the whole
 * map again under the same name. A refusal settled at opening lasts for the store's life and
 * blocks its commits. recordText() and parseRecord() are the two directions of one format, so they
 * must change together.
 */
#include "platform/store/record_store.hpp"

#include "platform/store/map_store.hpp"

#include <nlohmann/json.hpp>

#include <limits>
#include <utility>

namespace vexa {

namespace {

using Values = std::map<std::string, int, std::less<>>;

constexpr const char* kFormat = "vexa-store";
constexpr int kVersion = 1;

class RecordStore final : public MapStore {
public:
    RecordStore(std::unique_ptr<RecordStorage> storage, std::string name, Values values,
                std::optional<std::string> refusal, Log& log)
        : MapStore(std::move(values)),
          storage_(std::move(storage)),
          name_(std::move(name)),
          refusal_(std::move(refusal)),
          log_(log) {}

    std::optional<std::string> refusal() const override { return refusal_; }

private:
    std::optional<std::string> commitGroup() override {
        // Checked before writing, so that an unreadable record that could not be copied aside is
        // not written over.
        if (refusal_) return "saving is off (" + *refusal_ + ")";
        return storage_->write(name_, recordText(values()));
    }

    // setInt() returns nothing, so a failure here can only be logged; the new value stays in
    // memory.
    void wroteAlone() override {
        if (auto problem = commitGroup()) log_.error("the store " + name_ + ": " + *problem);
    }

    std::unique_ptr<RecordStorage> storage_;
    std::string name_;
    std::optional<std::string> refusal_;
    Log& log_;
};

}  // namespace

std::string recordText(const Values& values) {
    nlohmann::json record = {{"format", kFormat}, {"version", kVersion}};
    // Created even for an empty store, because parseRecord() refuses a record without a "values"
    // object.
    nlohmann::json& out = record["values"] = nlohmann::json::object();
    for (const auto& [key, value] : values)
        out[key] = value;
    return record.dump();
}

std::optional<std::string> parseRecord(std::string_view text, Values& values) {
    // With exceptions turned off, bad JSON comes back as a discarded value, tested on the next
    // line.
    const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    if (record.is_discarded()) return "it is not JSON";
    if (!record.is_object() || record.value("format", "") != kFormat)
        return "it is not a saved game (no \"format\": \"" + std::string(kFormat) + "\")";
    const auto version = record.find("version");
    if (version == record.end() || !version->is_number_integer() || *version != kVersion)
        return "it has no known \"version\" (this build reads " + std::to_string(kVersion) + ")";
    const auto found = record.find("values");
    if (found == record.end() || !found->is_object()) return "it has no \"values\" object";
    Values read;
    for (const auto& [key, value] : found->items()) {
        if (!value.is_number_integer() ||
            value.get<long long>() < std::numeric_limits<int>::min() ||
            value.get<long long>() > std::numeric_limits<int>::max())
            return "the value of \"" + key + "\" is not a 32-bit integer";
        read.emplace(key, value.get<int>());
    }
    // Reached once all entries have passed, so a refused record leaves the caller's map untouched.
    values = std::move(read);
    return std::nullopt;
}

std::unique_ptr<KeyValueStore> openRecordStore(std::unique_ptr<RecordStorage> storage,
                                               std::string name, Log& log) {
    Values values;
    std::optional<std::string> refusal;
    if (const std::optional<std::string> why = storage->refusal()) {
        refusal = "the browser does not allow saving (" + *why + ")";
        log.error("the store " + name + ": " + *refusal + "; saving is off");
    } else if (const std::optional<std::string> text = storage->read(name)) {
        if (auto problem = parseRecord(*text, values)) {
            std::string aside = name + ".broken";
            // Looks for a free name so that an earlier broken copy is not overwritten: with
            // ".broken" and ".broken-2" taken, this one becomes ".broken-3".
            for (int n = 2; storage->read(aside); ++n)
                aside = name + ".broken-" + std::to_string(n);
            // The copy must succeed before saving is allowed, since the next commit writes under
            // the original name. If it fails, the refusal keeps the sole copy in place and play
            // starts from an empty map.
            if (auto failed = storage->copy(name, aside)) {
                refusal = "the unreadable saved game " + name + " could not be kept aside";
                log.error("the saved game " + name + " cannot be read (" + *problem +
                          ") nor kept aside as " + aside + " (" + *failed +
                          "): it is left as it is and saving is off");
            } else {
                log.error("the saved game " + name + " cannot be read (" + *problem +
                          "): it is kept as " + aside + " and a new one is started");
            }
        }
    }
    return std::make_unique<RecordStore>(std::move(storage), std::move(name), std::move(values),
                                         std::move(refusal), log);
}

}  // namespace vexa
