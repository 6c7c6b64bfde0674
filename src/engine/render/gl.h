#pragma once

// OpenGL for the drawing code. While a frame is drawn its calls are kept back rather than run (frame_record.h), so
// that a frame the same as the last is not drawn again; these functions, in the engine's namespace, stand in for
// OpenGL's own of the same names for every caller inside it. Calls that give something back, or that only make and
// build objects, run at once.

#include <GLES3/gl3.h>

namespace dawdle {

// Kept back while a frame is recorded.
void glActiveTexture(GLenum texture);
void glBindBuffer(GLenum target, GLuint buffer);
void glBindFramebuffer(GLenum target, GLuint framebuffer);
void glBindRenderbuffer(GLenum target, GLuint renderbuffer);
void glBindTexture(GLenum target, GLuint texture);
void glBindVertexArray(GLuint array);
void glBlendFunc(GLenum source, GLenum destination);
void glBlendFuncSeparate(GLenum sourceRgb, GLenum destinationRgb, GLenum sourceAlpha, GLenum destinationAlpha);
void glBlitFramebuffer(GLint sourceX0, GLint sourceY0, GLint sourceX1, GLint sourceY1, GLint x0, GLint y0, GLint x1,
                       GLint y1, GLbitfield mask, GLenum filter);
void glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage);
void glClear(GLbitfield mask);
void glClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
void glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha);
void glDepthFunc(GLenum function);
void glDepthMask(GLboolean flag);
void glDisable(GLenum capability);
void glDrawArrays(GLenum mode, GLint first, GLsizei count);
void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices);
void glDrawElementsInstanced(GLenum mode, GLsizei count, GLenum type, const void* indices, GLsizei instances);
void glEnable(GLenum capability);
void glEnableVertexAttribArray(GLuint index);
void glFlush();
void glFramebufferRenderbuffer(GLenum target, GLenum attachment, GLenum renderbufferTarget, GLuint renderbuffer);
void glFramebufferTexture2D(GLenum target, GLenum attachment, GLenum textureTarget, GLuint texture, GLint level);
void glFrontFace(GLenum mode);
void glRenderbufferStorageMultisample(GLenum target, GLsizei samples, GLenum format, GLsizei width, GLsizei height);
void glScissor(GLint x, GLint y, GLsizei width, GLsizei height);
void glStencilFunc(GLenum function, GLint reference, GLuint mask);
void glStencilMask(GLuint mask);
void glStencilOp(GLenum fail, GLenum depthFail, GLenum pass);
/// Only RGBA in bytes.
void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                  GLenum format, GLenum type, const void* pixels);
void glTexParameteri(GLenum target, GLenum name, GLint value);
void glTexStorage2D(GLenum target, GLsizei levels, GLenum format, GLsizei width, GLsizei height);
/// Only RGBA in bytes.
void glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                     GLenum type, const void* pixels);
void glUniform1f(GLint location, GLfloat value);
void glUniform1i(GLint location, GLint value);
void glUniform2fv(GLint location, GLsizei count, const GLfloat* values);
void glUniform3fv(GLint location, GLsizei count, const GLfloat* values);
void glUniform4f(GLint location, GLfloat x, GLfloat y, GLfloat z, GLfloat w);
void glUniform4fv(GLint location, GLsizei count, const GLfloat* values);
void glUniformMatrix4fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat* values);
void glUseProgram(GLuint program);
void glVertexAttrib4f(GLuint index, GLfloat x, GLfloat y, GLfloat z, GLfloat w);
void glVertexAttribDivisor(GLuint index, GLuint divisor);
void glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                           const void* pointer);
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height);

// Put off while a frame is recorded, until its calls have run.
void glDeleteBuffers(GLsizei count, const GLuint* names);
void glDeleteFramebuffers(GLsizei count, const GLuint* names);
void glDeleteProgram(GLuint program);
void glDeleteRenderbuffers(GLsizei count, const GLuint* names);
void glDeleteTextures(GLsizei count, const GLuint* names);
void glDeleteVertexArrays(GLsizei count, const GLuint* names);

// These read what the calls before them made: in a frame being recorded, they first run the calls kept so far.
GLenum glCheckFramebufferStatus(GLenum target);
void glFinish();
void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels);

} // namespace dawdle
