/*
 * Builds a zip archive in memory with libzip and returns its bytes.
 */
#include "support/platform/zip_file.h"

#include <zip.h>

namespace quillo {

std::string zipOf(const platform::BundleFiles& files) {
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, nullptr);
    // zip_close() drops the archive's hold on the source, so this extra reference keeps the result
    // readable until zip_source_free().
    zip_source_keep(target);
    for (const auto& [name, bytes] : files) {
        // The buffer is not copied; files must stay alive until zip_close(), which does the
        // compressing.
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 1);
        zip_file_set_mtime(archive, index, 0, 0);  // the same files give the same bytes
    }
    zip_close(archive);

    zip_stat_t stat;
    zip_source_stat(target, &stat);
    std::string zip(stat.size, '\0');
    zip_source_open(target);
    zip_source_read(target, zip.data(), zip.size());
    zip_source_close(target);
    zip_source_free(target);
    return zip;
}

}  // namespace quillo
