#pragma once

#include <span>
#include <vector>

#include "core/audio/audio_with_volume.h"

namespace Quorvil {

class Channel;

/// Tracks in random order, none twice within a round, on a source borrowed from a channel.
class Playlist {
public:
    /// Names each track in the log as it is chosen.
    bool LogsTracks = false;

    /// Chooses the first track without playing it. The tracks must outlive the playlist.
    void Open(std::span<const AudioWithVolume> tracks, Channel& channel);
    /// Gives the source back.
    void Close();

    void ChooseNext(bool play);
    /// Moves on when the playing track is about to end.
    void Advance();
    /// Goes on where it was paused, or else starts.
    void PlayOrResume();
    void Pause();
    /// Does nothing unless it was paused.
    void Resume();
    /// As a share of the track's own volume.
    void SetLoudness(float share);

    const AudioSource& Source() const { return *_source; }

private:
    std::span<const AudioWithVolume> _tracks;
    Ref<Channel> _channel;
    Ref<AudioSource> _source;
    AudioWithVolume _current;
    std::vector<int> _played;
    bool _running = false;
};

}  // namespace Quorvil
