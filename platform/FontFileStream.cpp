// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FontFileStream.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileStamp stampOf(const struct stat &info)
{
    return {info.st_dev, info.st_ino, info.st_size, qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

// The stream's descriptor travels in its descriptor field; FreeType frees nothing of it.
int descriptorOf(FT_Stream stream)
{
    return int(stream->descriptor.value);
}

// FreeType asks for count bytes at offset, or with count 0 only whether offset can be reached
// (then 0 means yes). Bytes the file no longer has come short, which FreeType takes as an error.
unsigned long readAt(FT_Stream stream, unsigned long offset, unsigned char *buffer, unsigned long count)
{
    if (count == 0)
        return offset <= stream->size ? 0 : 1;
    unsigned long done = 0;
    while (done < count) {
        const ssize_t got = ::pread(descriptorOf(stream), buffer + done, count - done, off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += (unsigned long)got;
    }
    return done;
}

// Called by FT_Done_Face, and by FT_Open_Face where it fails.
void closeStream(FT_Stream stream)
{
    ::close(descriptorOf(stream));
    delete stream;
}

} // namespace

FileStamp FileStamp::of(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    return stampOf(info);
}

FT_Error openFontFile(FT_Library library, const QString &path, long index, FT_Face *face, FileStamp *stamp)
{
    *face = nullptr;
    if (!library)
        return FT_Err_Invalid_Library_Handle;
    // O_NONBLOCK: a pipe opens at once rather than waiting for a writer, and is then refused.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return FT_Err_Cannot_Open_Resource;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return FT_Err_Cannot_Open_Resource;
    }
    if (stamp)
        *stamp = stampOf(info);
    auto *stream = new FT_StreamRec{};
    stream->size = (unsigned long)info.st_size;
    stream->descriptor.value = fd;
    stream->read = readAt;
    stream->close = closeStream;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = stream;
    return FT_Open_Face(library, &args, index, face);
}
