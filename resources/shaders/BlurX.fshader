// Five-tap horizontal blur; u_Scale is one texel's width in texture coordinates.
precision mediump float;
varying vec2 v_TexCoord;
uniform sampler2D u_Texture;
uniform float u_Scale;

void main() {
    vec2 offset = vec2(u_Scale, 0.0);
    vec4 sum = texture2D(u_Texture, v_TexCoord) * 0.375;
    sum += texture2D(u_Texture, v_TexCoord - offset) * 0.25;
    sum += texture2D(u_Texture, v_TexCoord + offset) * 0.25;
    sum += texture2D(u_Texture, v_TexCoord - 2.0 * offset) * 0.0625;
    sum += texture2D(u_Texture, v_TexCoord + 2.0 * offset) * 0.0625;
    gl_FragColor = sum;
}
