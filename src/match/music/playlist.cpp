/*
 * Plays a set of tracks in random rounds on one borrowed source at a time. ChooseNext returns the
 * old source, takes a new one and loads an unplayed track. Advance calls it again near the track's
 * end while _running is set. Open must come first, since it supplies the tracks and the channel.
 */
#include "match/music/playlist.h"

#include "core/audio/channel.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"

namespace Quorvil {
namespace {

/// Seconds before its end at which a track gives way to the next.
constexpr float Handover = 1;

}  // namespace

void Playlist::Open(std::span<const AudioWithVolume> tracks, Channel& channel) {
    if (tracks.empty()) throw std::invalid_argument("a playlist needs a track");
    _tracks = tracks;
    _channel = &channel;
    ChooseNext(false);
}

void Playlist::Close() {
    // Nothing is on loan before the first choice or after an earlier Close, so calling this twice
    // does no harm.
    if (!_source || !_channel) return;
    _source->Stop();
    _source->SetClip(nullptr);
    _channel->Return(std::exchange(_source, nullptr));
}

void Playlist::ChooseNext(bool play) {
    Close();
    _source = &_channel->Take();

    int index = 0;
    // Draws again until the track is new to this round. With three tracks and 0 and 2 played, only
    // 1 gets through.
    do {
        index = Random::Range(0, static_cast<int>(_tracks.size()));
    } while (std::ranges::count(_played, index) > 0);
    _played.push_back(index);
    // Clearing a full round here guarantees that the loop above finds a free index next time, even
    // with a single track.
    if (_played.size() == _tracks.size()) _played.clear();

    _current = _tracks[index];
    if (LogsTracks && _current.Clip()) Log::Info("{}", _current.Clip()->AssetName());
    _current.ApplyTo(*_source);
    _source->SetLoop(false);
    _running = play;
    if (play) _source->Play();
}

void Playlist::Advance() {
    // A paused source is not playing either, so without _running a pause would look like the end
    // of a track.
    if (!_running || !_source->Clip()) return;
    // A long stall can carry a track past its last second, which leaves the source stopped and rewound.
    if (!_source->IsPlaying() || _source->PlaybackTime() >= _current.Length() - Handover) ChooseNext(true);
}

void Playlist::PlayOrResume() {
    _running = true;
    if (_source->PlaybackTime() != 0) {
        _source->Resume();
    } else {
        _source->Play();
    }
}

void Playlist::Pause() {
    _running = false;
    _source->Pause();
}

void Playlist::Resume() {
    _source->Resume();
    // Read back from the source, so a playlist that was never started is not set running by the
    // end of a pause.
    _running = _source->IsPlaying();
}

void Playlist::SetLoudness(float share) {
    _source->Volume = share * _current.Volume();
}

}  // namespace Quorvil
