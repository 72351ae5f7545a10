#pragma once
// A dictionary that can be stored as authoring data: two parallel lists are its stored form.
#include <algorithm>
#include <map>
#include <vector>

namespace Tarvix::Tech
{

template <class TKey, class TValue>
class SerializedDictionary : public std::map<TKey, TValue>
{
public:
    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

    // Before storing: the lists mirror the entries, in enumeration order.
    void OnBeforeSerialize()
    {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this)
        {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    // After loading: entries from the pairs; a repeated key keeps its last value, surplus items are ignored.
    void OnAfterDeserialize()
    {
        this->clear();
        const std::size_t count = std::min(keyData.size(), valueData.size());
        for (std::size_t i = 0; i < count; ++i)
            (*this)[keyData[i]] = valueData[i];
    }
};

} // namespace Tarvix::Tech
