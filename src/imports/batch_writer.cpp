#include "imports/batch_writer.h"

namespace bexil::imports {

BatchWriter::~BatchWriter()
{
    if (open_) {
        try {
            db_.rollback();
        } catch (const data::DatabaseError&) {
        }
    }
}

int BatchWriter::execute(const QString& sql, const data::Values& params)
{
    if (!open_) {
        db_.begin();
        open_ = true;
    }
    return db_.execute(sql, params);
}

void BatchWriter::commit()
{
    if (!open_)
        return;
    db_.commit();  // on failure the destructor rolls back
    open_ = false;
}

}  // namespace bexil::imports
