/// What the save manager asks of an object that is kept between runs.
#pragma once

#include <string>
#include <string_view>

namespace ragtag {

class ISaveData {
public:
    virtual ~ISaveData() = default;

    /// The object's record as JSON text.
    virtual std::string GetData() const = 0;
    /// Takes the stored text; an empty one means that nothing was stored. Answers what is wrong with a text
    /// that does not decode, or nothing when the text was taken.
    virtual std::string SetData(std::string_view data) = 0;
    virtual void OnAllDataLoaded() = 0;
    virtual void RegisterSaveData() = 0;

    /// There are changes for the next save to write, which clears this.
    bool DataChanged = false;
};

}  // namespace ragtag
