#pragma once

namespace pelsor {

/// The value that `map` holds under `key`, or `fallback`.
template <class Map>
typename Map::mapped_type FindOr(const Map& map, const typename Map::key_type& key, typename Map::mapped_type fallback)
{
    const auto entry = map.find(key);
    return entry == map.end() ? fallback : entry->second;
}

} // namespace pelsor
